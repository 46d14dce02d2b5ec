// The application's four states. Only the session's two events move it from one scene to the next.
#include "Game/Core/Flow/ProjectStateMachine.h"

#include "Engine/Injection/Container.h"
#include "Engine/Localization/Localization.h"
#include "Game/Core/Flow/SceneLoader.h"
#include "Game/Core/Save/SaveService.h"
#include "Game/Core/Services/AnalyticService.h"
#include "Game/Core/SessionService.h"
#include "Game/Core/Settings/SettingsSaverLoader.h"

namespace Quillmoor {

namespace {

using State = ProjectStateMachine::State;
using SceneToken = SceneLoader::SceneToken;

// Runs the application as a loop of states: start-up leads to the menu, the menu to the map, and
// then map and adventure take turns until the session ends. A scene state loads its scene and
// subscribes to the session's events, and the event that fires makes the machine change state. The
// same StateFinished event therefore leads to a different place depending on which state is
// listening.
class ProjectInitState final : public IState {
public:
    ProjectInitState(IStateMachine<State>& stateMachine, SettingsSaverLoader& settingsSaverLoader,
                     AnalyticService& analyticService, Localization& localization)
        : _stateMachine(stateMachine)
        , _settingsSaverLoader(settingsSaverLoader)
        , _analyticService(analyticService)
        , _localization(localization)
    {
    }

    // Enter cannot wait, so the task is started and left to run; StartUp itself moves the machine
    // on when it is done.
    void Enter() override { StartUp().Forget(); }
    void Exit() override {}

private:
    Task<> StartUp()
    {
        _analyticService.Init();
        // The settings are loaded only after localization is ready, and the menu opens only after
        // both.
        co_await _localization.Initialization();
        _settingsSaverLoader.Load();
        _stateMachine.TransitTo(State::MainMenu);
    }

    IStateMachine<State>& _stateMachine;
    SettingsSaverLoader& _settingsSaverLoader;
    AnalyticService& _analyticService;
    Localization& _localization;
};

// A state that shows a scene until the session says it is done.
class ProjectSceneState : public IState {
public:
    ProjectSceneState(IStateMachine<State>& stateMachine, SceneLoader& sceneLoader,
                      const SessionService& sessionService)
        : _stateMachine(stateMachine)
        , _sceneLoader(sceneLoader)
        , _sessionService(sessionService)
    {
    }

    // Drops the subscriptions of the state being left. Otherwise its old handlers would answer the
    // next StateFinished as well and ask for a second transition.
    void Exit() override { _compositeDisposable.Clear(); }

protected:
    void TransitOn(const Stream<>& event, State next)
    {
        // The handler captures this, so the subscription is kept in the state's own collection and
        // ends with Exit.
        _compositeDisposable.Add(event.Subscribe([this, next] { _stateMachine.TransitTo(next); }));
    }

    Task<> Play(SceneToken scene, State next)
    {
        // Subscribes only after the scene has loaded, so an event fired during loading does not
        // move the machine.
        co_await _sceneLoader.LoadScene(scene);
        TransitOn(_sessionService.StateFinished(), next);
        TransitOn(_sessionService.SessionFinished(), State::MainMenu);
    }

    IStateMachine<State>& _stateMachine;
    SceneLoader& _sceneLoader;
    const SessionService& _sessionService;
    CompositeDisposable _compositeDisposable;
};

class ProjectMenuState final : public ProjectSceneState {
public:
    using ProjectSceneState::ProjectSceneState;

    void Enter() override
    {
        _sceneLoader.LoadScene(SceneToken::MainMenu).Forget();
        // Subscribes at once, without waiting for the scene, and ignores SessionFinished, since
        // the menu is where that event leads.
        TransitOn(_sessionService.StateFinished(), State::Map);
    }
};

class ProjectMapState final : public ProjectSceneState {
public:
    ProjectMapState(IStateMachine<State>& stateMachine, SceneLoader& sceneLoader, const SessionService& sessionService,
                    SaveService& saveService)
        : ProjectSceneState(stateMachine, sceneLoader, sessionService)
        , _saveService(saveService)
    {
    }

    void Enter() override
    {
        // Saves on every entry to the map, from the menu as well as after an adventure, and before
        // the map scene starts to load.
        _saveService.SaveGame();
        Play(SceneToken::Map, State::Adventure).Forget();
    }

private:
    SaveService& _saveService;
};

class ProjectAdventureState final : public ProjectSceneState {
public:
    using ProjectSceneState::ProjectSceneState;

    void Enter() override { Play(SceneToken::Adventure, State::Map).Forget(); }
};

} // namespace

std::unique_ptr<ProjectStateMachine> ProjectStateMachineFactory::Create() const
{
    auto machine = std::make_unique<ProjectStateMachine>();
    // Each state keeps a reference to the machine. It lives on the heap, so its address stays the
    // same when the pointer is returned.
    machine->Bind(State::Init, _container.Create<ProjectInitState>(*machine))
        .Bind(State::MainMenu, _container.Create<ProjectMenuState>(*machine))
        .Bind(State::Map, _container.Create<ProjectMapState>(*machine))
        .Bind(State::Adventure, _container.Create<ProjectAdventureState>(*machine));
    return machine;
}

} // namespace Quillmoor
