// The four states of the map: build it, choose a point, walk there, or walk out into the next chapter.
#pragma once

#include "Game/Map/StateMachine/MapStateMachine.h"

namespace Quillmoor {

class IGameUI;
class IInputService;
class InteractableRaycaster;
class MapCamera;
class MapChapterCounterUI;
class MapPathSelector;
class MapScenarioExecuteService;
class MapService;
class MusicService;
class SaveService;
class SessionService;
class WebService;

// Builds the map of the session's position and runs its script.
class MapInitState : public IState {
public:
    MapInitState(MapStateMachine& stateMachine, SessionService& session, MapService& map,
                 MapScenarioExecuteService& scenarioExecutor, IGameUI& gameUI, MapCamera& camera,
                 MusicService& musicService, WebService& webService);

    void Enter() override { EnterAsync().Forget(); }
    void Exit() override {}

private:
    Task<> EnterAsync();

    MapStateMachine& _stateMachine;
    SessionService& _session;
    MapService& _map;
    MapScenarioExecuteService& _scenarioExecutor;
    IGameUI& _gameUI;
    MapCamera& _camera;
    MusicService& _musicService;
    WebService& _webService;
};

// The only state that listens to the pointer.
class MapPathSelectionState : public IState {
public:
    MapPathSelectionState(MapStateMachine& stateMachine, InteractableRaycaster& interactionRaycaster,
                          IInputService& inputService, MapPathSelector& pathSelector);

    void Enter() override;
    void Exit() override { _compositeDisposable.Clear(); }

private:
    void TargetPointUnderPointer();
    void OnPress();

    MapStateMachine& _stateMachine;
    InteractableRaycaster& _interactionRaycaster;
    IInputService& _inputService;
    MapPathSelector& _pathSelector;
    CompositeDisposable _compositeDisposable;
};

// Walks to the chosen point and hands it to the session, which ends the scene.
class MapMoveState : public IState {
public:
    MapMoveState(MapStateMachine& stateMachine, MapPathSelector& pathSelector, MapService& map,
                 SessionService& sessionService, MapScenarioExecuteService& scenarioExecutor, IGameUI& gameUI,
                 WebService& webService);

    void Enter() override { EnterAsync().Forget(); }
    void Exit() override {}

private:
    Task<> EnterAsync();

    [[maybe_unused]] MapStateMachine& _stateMachine;
    MapPathSelector& _pathSelector;
    MapService& _map;
    SessionService& _sessionService;
    MapScenarioExecuteService& _scenarioExecutor;
    IGameUI& _gameUI;
    WebService& _webService;
};

// Walks out through the exit and starts over, in the same scene, with the next chapter.
class MapLocationTransitState : public IState {
public:
    MapLocationTransitState(MapStateMachine& stateMachine, MapService& map, SessionService& sessionService,
                            SaveService& saveService, IGameUI& gameUI, MapChapterCounterUI& chapterCounterUI);

    void Enter() override { EnterAsync().Forget(); }
    void Exit() override {}

private:
    Task<> EnterAsync();

    MapStateMachine& _stateMachine;
    MapService& _map;
    SessionService& _sessionService;
    SaveService& _saveService;
    IGameUI& _gameUI;
    MapChapterCounterUI& _chapterCounterUI;
};

} // namespace Quillmoor
