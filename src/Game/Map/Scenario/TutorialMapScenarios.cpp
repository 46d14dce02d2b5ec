// The two map scripts that point the player to a chapter's first point.
#include "Game/Map/Scenario/TutorialMapScenarios.h"

#include "Engine/Injection/Container.h"
#include "Game/Audio/Sounds.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Services/MapService.h"
#include "Game/Map/UI/MapTutorialScreenUI.h"

namespace Quillmoor {

namespace {

// Runs the scripted hints of a newly opened map. Both scripts take the pointer, the tip and their
// removal from PointingMapScenario, and differ in what they play and wait for before the tip.
// MapInitialized puts the hint up at the entry, and PathNodeSelected later takes it down under the
// same entry test.
constexpr float SILENCE_DURATION = 2;
constexpr float OPENING_DURATION = 6;
constexpr float REVEAL_DURATION = 2;
constexpr float REMARK_DURATION = 1.5f;
constexpr float NARRATION_FADE = 1;
constexpr float TIP_DELAY = 1;
constexpr float TIP_FADE = 0.5f;

} // namespace

void TutorialMapScenarioConfig::DeclareFields(Fields& fields)
{
    fields("narratorClip01", NarratorClip_01);
    fields.Required("narrator01", Narrator_01);
    fields.Required("tips01", Tips_01);
    fields("narratorClip02", NarratorClip_02);
    fields.Required("narrator02", Narrator_02);
}

// The script keeps a reference to this configuration, which must therefore live at least as long
// as the script.
std::unique_ptr<IMapScenario> TutorialMapScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<TutorialMapScenario>(*this);
}

void TutorialPrologueMapScenarioConfig::DeclareFields(Fields& fields)
{
    fields.Required("tips01", Tips_01);
}

std::unique_ptr<IMapScenario> TutorialPrologueMapScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<TutorialPrologueMapScenario>(*this);
}

PointingMapScenario::PointingMapScenario(MapTutorialScreenUI& tutorScreen, SessionService& sessionService,
                                         MapService& mapService)
    : _tutorScreen(tutorScreen)
    , _sessionService(sessionService)
    , _mapService(mapService)
{
}

Task<> PointingMapScenario::PathNodeSelected()
{
    // The session must still hold the entry index here; if it had already moved to the chosen
    // point, the pointer and the tip would stay up.
    if (IsAtEntry()) {
        _tutorScreen.HidePointer();
        _tutorScreen.HideText(TIP_FADE);
        // Waits exactly as long as the fade, so the pawn does not set off under a half-faded tip.
        co_await Delay(TIP_FADE);
    }
}

int PointingMapScenario::PointIndex() const
{
    return _sessionService.SessionNavigator().PointIndex();
}

bool PointingMapScenario::IsAtEntry() const
{
    return _mapService.IsEnterPoint(PointIndex());
}

void PointingMapScenario::PointAtFirstPoint(const LocalizedString& tip)
{
    // Uses the resting place, so a point caught in mid-bounce does not put the pointer off its
    // mark.
    _tutorScreen.ShowPointerClick(_mapService.GetPoint(0).RestingPosition());
    _tutorScreen.ShowText(tip);
}

TutorialMapScenario::TutorialMapScenario(const TutorialMapScenarioConfig& config, MapTutorialScreenUI& tutorScreen,
                                         SessionService& sessionService, MapService& mapService)
    : PointingMapScenario(tutorScreen, sessionService, mapService)
    , _config(config)
{
}

Task<> TutorialMapScenario::MapInitialized()
{
    // The index picks the branch: below 0 plays the full opening, 0 plays the second remark, and 1
    // or more returns without any wait.
    if (IsAtEntry()) {
        // Goes up before the first wait, so the map stays covered through the silence and the
        // narration, 2 + 6 = 8 in all.
        _tutorScreen.ShowBlackScreen();
        co_await Delay(SILENCE_DURATION);
        Narrate(_config.NarratorClip_01, _config.Narrator_01);
        co_await Delay(OPENING_DURATION);
        _tutorScreen.HideBlackScreen(NARRATION_FADE);
        _tutorScreen.HideText(NARRATION_FADE);
        // Longer than the fades just started, 2 against 1, so the narrator's text is gone before
        // the tip takes its place on the same screen.
        co_await Delay(REVEAL_DURATION);
        PointAtFirstPoint(_config.Tips_01);
    } else if (PointIndex() == 0) {
        Narrate(_config.NarratorClip_02, _config.Narrator_02);
        co_await Delay(REMARK_DURATION);
        // The fade is not awaited: the script ends here and the text fades while the map goes on.
        _tutorScreen.HideText(NARRATION_FADE);
    }
}

// Starts the voice and its text together and returns at once; how long the text stays is set by
// the caller's delay, not by the length of the clip.
void TutorialMapScenario::Narrate(const AudioClip* clip, const LocalizedString& text)
{
    PlayNarration(clip);
    _tutorScreen.ShowText(text);
}

TutorialPrologueMapScenario::TutorialPrologueMapScenario(const TutorialPrologueMapScenarioConfig& config,
                                                         MapTutorialScreenUI& tutorScreen,
                                                         SessionService& sessionService, MapService& mapService)
    : PointingMapScenario(tutorScreen, sessionService, mapService)
    , _config(config)
{
}

Task<> TutorialPrologueMapScenario::MapInitialized()
{
    // Away from the entry nothing is awaited, so the map is not held up.
    if (IsAtEntry()) {
        co_await Delay(TIP_DELAY);
        PointAtFirstPoint(_config.Tips_01);
    }
}

} // namespace Quillmoor
