// The map script that marks the end of the story with a message box.
#include "Game/Map/Scenario/LastChapterPrologueMapScenario.h"

#include "Engine/Core/Time.h"
#include "Engine/Injection/Container.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Core/Services/AnalyticService.h"
#include "Game/Core/Services/LinkFollowService.h"
#include "Game/Core/SessionService.h"
#include "Game/Input/InputService.h"
#include "Game/Map/Services/MapService.h"

namespace Quillmoor {

// Holds up the map at the end of a chapter until the player answers a message box. MapInitialized
// creates the box and then looks at a flag once per frame, while OnAnswer, called back by the box,
// sets that flag for Ok alone.
void LastChapterPrologueMapScenarioConfig::DeclareFields(Fields& fields)
{
    fields("finishedPrologueMessageBox", FinishedPrologueMessageBox);
}

std::unique_ptr<IMapScenario> LastChapterPrologueMapScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<LastChapterPrologueMapScenario>(*this);
}

LastChapterPrologueMapScenario::LastChapterPrologueMapScenario(const LastChapterPrologueMapScenarioConfig& config,
                                                               SessionService& sessionService, MapService& mapService,
                                                               IGameUI& gameUI, IInputService& inputService,
                                                               LinkFollowService& linkFollowService,
                                                               AnalyticService& analyticService)
    : _config(config)
    , _sessionService(sessionService)
    , _mapService(mapService)
    , _gameUI(gameUI)
    , _inputService(inputService)
    , _linkFollowService(linkFollowService)
    , _analyticService(analyticService)
{
}

Task<> LastChapterPrologueMapScenario::MapInitialized()
{
    // True from the last index upwards: with 5 points, index 4 goes on to the box, while 3 returns
    // here and the map is not held up.
    if (!_mapService.IsLastPoint(_sessionService.SessionNavigator().PointIndex())) {
        co_return;
    }

    // Cleared before the box exists, so that a true left by an earlier run cannot end the wait at
    // once.
    _shouldContinue = false;
    // The callback captures this, so the script has to stay alive for as long as the box can
    // answer.
    _gameUI.Create(_config.FinishedPrologueMessageBox)
        .Setup([this](PrologueMessageBoxUI& box, PrologueMessageBoxUI::Result result) { OnAnswer(box, result); });
    // After Exit this wait ends with the scene, so no chapter transit follows.
    while (!_shouldContinue) {
        co_await NextFrame();
    }
}

void LastChapterPrologueMapScenario::OnAnswer(PrologueMessageBoxUI& box, PrologueMessageBoxUI::Result result)
{
    switch (result) {
    case PrologueMessageBoxUI::Result::Ok:
        // OnAnswer is no coroutine and cannot await the hiding, so the map may go on while the box
        // is still disappearing.
        box.Hide().Forget();
        _shouldContinue = true;
        break;
    case PrologueMessageBoxUI::Result::Exit:
        Time::SetScale(1);
        _inputService.Disable();
        _sessionService.FinishSession();
        break;
    // Neither hides the box nor sets the flag, so the wait goes on and it still takes an Ok to
    // release the map.
    case PrologueMessageBoxUI::Result::Wishlist:
        _analyticService.TrackWishlist(AnalyticService::WishlistLocation::Complete);
        _linkFollowService.OpenSteamPage();
        break;
    }
}

} // namespace Quillmoor
