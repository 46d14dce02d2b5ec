// Runs the game and keeps track of its scene.
#include "Driver/GameDriver.h"

#include "Game/Adventure/Core/AdventureBootstrap.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Core/MapInstaller.h"
#include "Game/Map/Scenario/MapScenario.h"
#include "Game/Menu/MainMenuUI.h"
#include "Game/Scenario/AdventureScenario.h"
#include "Game/Scenario/DialogueScreenUI.h"

namespace Quillmoor::Playtest {
namespace {

// Owns the platform and the app, runs them one frame at a time and works out after each frame
// whether the scene has changed. A change makes EnterScene look up the new scene's components, set
// the place and, on a stage, build a Visit whose moves are passed on to the observers. Input goes
// to the virtual pointer and takes effect only as further frames are run. Restart replaces
// platform and app but keeps the device settings, the observers and the frame count.
template <class Script>
const std::type_info* ClassOf(const Script* script)
{
    return script ? &typeid(*script) : nullptr;
}

} // namespace

GameDriver::GameDriver(VirtualPlatformOptions device, Folders folders)
    : _device(std::move(device))
    , _folders(std::move(folders))
{
    _device.version = QUILLMOOR_VERSION;
    if (_device.dataFolder.empty()) {
        // The path is kept in _device, so each Restart builds its platform on the same folder and
        // finds what was stored there.
        _device.dataFolder = _folderKeeper.emplace().DataFolder();
    }
    Restart();
}

GameDriver::~GameDriver() = default;

void GameDriver::Restart()
{
    // The visit refers to services of the app, and the app to the platform, so they are dropped in
    // that order before the platform is replaced.
    _visit.reset();
    _app.reset();
    _place = Place::Starting;
    _platform = std::make_unique<VirtualPlatform>(_device);
    _app = std::make_unique<App>(*_platform, _folders);
}

void GameDriver::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Checked before the frame, so a quit in the last frame of one call is acted on at the
        // start of the next.
        if (_platform->IsQuitting()) {
            Restart();
        }
        _app->Step();
        ++_frames;
        // Holding the old scope keeps its address from being reused, so a new scene always
        // compares as different, also after a Restart.
        if (_app->GetWorld().ActiveScene().Lifetime() != _scene) {
            EnterScene();
        }
        std::ranges::for_each(_observers, &IObserver::OnFrameEnded);
    }
}

void GameDriver::Wait(float seconds)
{
    // Rounded up, so the wait is not cut short: with a step of 0.25, 0.6 seconds gives 2.4 and
    // runs 3 frames.
    Step(static_cast<int>(std::ceil(seconds / _device.step)));
}

void GameDriver::EnterScene()
{
    const World& world = _app->GetWorld();
    _scene = world.ActiveScene().Lifetime();
    _map = world.FindComponent<MapBootstrap>();
    _speechBox = world.FindComponent<DialogueBoxUI>();
    // The old visit goes before a new one is made, and a scene without a stage is left with none.
    _visit.reset();
    if (auto* stage = world.FindComponent<AdventureBootstrap>()) {
        _place = Place::Stage;
        _visit = std::make_unique<Visit>(*stage, [this](const MoveRecord& move) {
            for (IObserver* observer : _observers) {
                observer->OnMove(move);
            }
        });
    } else if (_map) {
        _place = Place::Map;
    } else {
        _place = world.FindComponent<MainMenuUI>() ? Place::Menu : Place::Starting;
    }
    std::ranges::for_each(_observers, &IObserver::OnSceneEntered);
}

void GameDriver::MovePointer(Vec2 position)
{
    _platform->GetPointer().MoveTo(position, IsPhone());
}

void GameDriver::Press(PointerButton button)
{
    std::ranges::for_each(_observers, &IObserver::OnPressing);
    _platform->GetPointer().Press(button);
}

void GameDriver::Release(PointerButton button)
{
    _platform->GetPointer().Release(button);
}

void GameDriver::Scroll(float notches)
{
    _platform->GetPointer().ScrollBy(notches);
}

bool GameDriver::AwaitsPoint() const
{
    return _map && _map->CurrentState() == MapState::PathSelection;
}

const DialogueBoxUI* GameDriver::Speech() const
{
    return _speechBox && _speechBox->Object().IsActive() ? _speechBox.Get() : nullptr;
}

const std::type_info* GameDriver::ScriptType() const
{
    if (_visit) {
        return ClassOf(_visit->Script());
    }
    // The map's service is asked for only when the scene has a map.
    return _map ? ClassOf(Service<MapScenarioExecuteService>().Scenario()) : nullptr;
}

int GameDriver::Chapter() const
{
    return Service<SessionService>().SessionNavigator().LocationIndex();
}

} // namespace Quillmoor::Playtest
