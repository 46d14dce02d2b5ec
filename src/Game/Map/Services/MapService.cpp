// Builds the chapter's map and answers questions about it.
#include "Game/Map/Services/MapService.h"

#include "Game/Core/MapData.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Game/Map/World/MapFoxPawn.h"
#include "Game/Map/World/MapPointsConnectionSpline.h"

namespace Quillmoor {

// Holds the current map and turns point indices into places, points and paths on it. BuildMap has
// to come first, since all of these are read from _map without a check. The pawn itself lives
// outside the map and is only told where to stand or go.
MapService::MapService(const LocationStorageConfig& locationStorage, MapFoxPawn& foxPawn)
    : _locationSrotage(locationStorage)
    , _foxPawn(foxPawn)
{
}

void MapService::BuildMap(const MapData& data)
{
    // On a rebuild the old layout's object has to go, or it would stay in the scene beside the new
    // one.
    if (_map) {
        _map->Object().Destroy();
    }
    _map =
        _locationSrotage.GetLocationVariants(data.LocationIndex).GetLocation(data.LocationVariantIndex).Instantiate();
    _map->Setup(data);
}

void MapService::SpawnFoxPawn(int pointIndex)
{
    _foxPawn.MoveTo(PlaceOf(pointIndex));
}

Task<> MapService::MoveFox(int pointIndex)
{
    return _foxPawn.MoveToAnimated(PlaceOf(pointIndex));
}

std::vector<Ref<MapPoint>> MapService::GetAvailablePointsForMove(int pointIndex) const
{
    return _map->PointsOfferedFrom(pointIndex);
}

MapPointsConnectionSpline* MapService::GetPath(int startPointIndex, const MapPoint& destination) const
{
    // A path that leaves the entry has no start point, so it is looked up by a null StartPoint.
    const MapPoint* start = IsEnterPoint(startPointIndex) ? nullptr : &GetPoint(startPointIndex);
    for (MapPointsConnectionSpline* path : _map->PathsContainer->GetAllPaths()) {
        if (path->StartPoint == start && path->DestinationPoint == &destination) {
            return path;
        }
    }
    return nullptr;
}

int MapService::GetPointIndex(const MapPoint* point) const
{
    // Compares addresses, and the distance from the start is the index: a match on the third
    // element gives 2.
    const auto found = std::ranges::find(Points(), point, &Ref<MapPoint>::Get);
    return found == Points().end() ? -1 : static_cast<int>(found - Points().begin());
}

// With 5 points, -1 gives the entry, 0 to 4 give the points, and 5 or more gives the exit.
Vec3 MapService::PlaceOf(int pointIndex) const
{
    if (IsEnterPoint(pointIndex)) {
        return _map->EnterPlace->Position();
    }
    // A point can be pressed in mid-bounce, and the pawn must not run up into the air after it.
    return pointIndex < PointsCount() ? GetPoint(pointIndex).RestingPosition() : _map->ExitPlace->Position();
}

} // namespace Quillmoor
