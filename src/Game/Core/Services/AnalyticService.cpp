// Reports design and progression events.
#include "Game/Core/Services/AnalyticService.h"

#include "Engine/Core/Log.h"
#include "Game/Core/SessionService.h"

namespace Quillmoor {

// Builds the names of the game's events and passes them to the SDK interface, whose implementation
// here writes them to the log. Point events read their place from the session at the moment of the
// call, so they must be sent while the navigator still stands where the event belongs.
void LoggingAnalyticsSdk::Start()
{
    Log::Info("Analytics started; events go only to this log");
}

void LoggingAnalyticsSdk::SendDesignEvent(const std::string& name)
{
    Log::Info("Design event {}", name);
}

void LoggingAnalyticsSdk::SendProgressionEvent(ProgressionStatus status, const std::string& level1,
                                               const std::string& level2, const std::string& level3)
{
    Log::Info("Progression event {} {} {} {}", EnumName(status), level1, level2, level3);
}

AnalyticService::AnalyticService(const SessionService& sessionService, IAnalyticsSdk& sdk)
    : _sessionService(sessionService)
    , _sdk(sdk)
{
}

void AnalyticService::TrackWishlist(WishlistLocation location)
{
    TrackDesignEvent("Wishlist:" + EnumName(location));
}

void AnalyticService::TrackProgression(ProgressionStatus status, const std::string& prog1, const std::string& prog2,
                                       const std::string& prog3)
{
    _sdk.SendProgressionEvent(status, prog1, prog2, prog3);
}

void AnalyticService::TrackPoint(ProgressionStatus status)
{
    const MapData& map = _sessionService.SessionNavigator().Data();
    const std::string chapter = "Chapter_" + std::to_string(map.LocationIndex);
    // For chapter index 1, layout 2 and three points reached, the levels are Chapter_1, Map_2 and
    // Chapter_1_Point_3. The last number counts the points reached and is not the point's index on
    // the map.
    TrackProgression(status, chapter, "Map_" + std::to_string(map.LocationVariantIndex),
                     chapter + "_Point_" + std::to_string(map.PointPathIndex));
}

} // namespace Quillmoor
