// Decides what is worth a picture, and when it has come to rest.
#include "Run/Shots.h"

#include "Driver/Widgets.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/UserInterface.h"
#include "Game/Map/UI/TutorialScreenUI.h"
#include "Game/Scenario/DialogueScreenUI.h"

#include <fmt/format.h>

namespace Quillmoor::Playtest {
namespace {

// Unless a press comes first. A map waits for that press, since its points take their time to drop in.
constexpr double SETTLING_TIME = 2;

// Each is known by a widget that only it has, the topmost first.
constexpr std::pair<std::string_view, std::string_view> WINDOWS[] = {
    {Widgets::APPLY, "settings"}, {Widgets::RESUME, "pause"}, {Widgets::OK, "box"}, {Widgets::NEW_GAME, "menu"}};

// Joins the texts of an object and its children, without the fully transparent ones. A text that
// is faded in therefore changes the result, and with it the subject.
std::string TextsShownIn(const SceneObject& object)
{
    std::string texts;
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        texts += text->GetColor().a > 0 ? text->GetText() : "";
    }
    return texts;
}

// The order of WINDOWS decides, not that of the targets: with settings open over the pause window,
// this gives settings.
std::string OpenWindow()
{
    for (const auto& [widget, window] : WINDOWS) {
        for (const PointerTarget* target : UserInterface::Current().Dispatcher().Targets()) {
            if (target->Object().Name() == widget) {
                return std::string(window);
            }
        }
    }
    return "";
}

} // namespace

Shots::Shots(const GameDriver& driver, std::filesystem::path folder, std::uint64_t seed)
    : _driver(driver)
    , _folder(std::move(folder))
    , _seed(seed)
{
    std::filesystem::create_directories(_folder);
}

// The set is emptied so that the same subject can be saved again in another scene.
void Shots::OnSceneEntered()
{
    const auto* screen = _driver.Game().GetWorld().FindComponent<TutorialScreenUI>();
    _tutorialScreen = screen ? &screen->Object() : nullptr;
    _savedInScene.clear();
}

void Shots::OnFrameEnded()
{
    // Any change of name or detail restarts the settling time. Once it is over, SaveIfNew is
    // called on every further frame and relies on its set to save only once.
    if (Subject subject = Look(); subject != _subject) {
        _subject = std::move(subject);
        _seenSince = _driver.Seconds();
    } else if (_driver.Seconds() - _seenSince >= SETTLING_TIME && !_driver.AwaitsPoint()) {
        SaveIfNew();
    }
}

Shots::Subject Shots::Look() const
{
    if (std::string window = OpenWindow(); !window.empty()) {
        return {std::move(window), ""};
    }
    if (_driver.CurrentPlace() != Place::Map && _driver.CurrentPlace() != Place::Stage) {
        return {};
    }
    const std::string chapter = fmt::format("chapter{}-", _driver.Chapter());
    if (const DialogueBoxUI* speech = _driver.Speech()) {
        // A line still being typed gives an empty subject, so only the complete line is saved.
        return speech->IsPlaying() ? Subject() : Subject{chapter + "line", TextsShownIn(speech->Object())};
    }
    const std::string hint = _tutorialScreen ? TextsShownIn(*_tutorialScreen) : "";
    if (_driver.AwaitsPoint()) {
        // Without a detail, the map is saved once per scene, whatever hint is shown.
        return {chapter + "map", ""};
    }
    if (_driver.AwaitsMove()) {
        Visit& visit = *_driver.CurrentVisit();
        // The hint is part of the detail, so a new tutorial step over the same deck is a new
        // subject.
        return {chapter + (visit.ReadBoard().isShop ? "shop" : "deck"), std::to_string(visit.Deck()) + hint};
    }
    return hint.empty() ? Subject() : Subject{chapter + "narration", hint};
}

void Shots::SaveIfNew()
{
    // The insertion is the test: it succeeds only for a name and detail not yet saved in this
    // scene.
    if (!_subject.name.empty() && _savedInScene.insert(_subject.name + _subject.detail).second) {
        Save(_subject.name);
    }
}

void Shots::Save(std::string_view name)
{
    // The number is raised first, so seed 5 starts with 5-0001-menu.png if the menu comes first.
    SavePng(_driver.Game().Screenshot(), _folder / fmt::format("{}-{:04}-{}.png", _seed, ++_count, name));
}

} // namespace Quillmoor::Playtest
