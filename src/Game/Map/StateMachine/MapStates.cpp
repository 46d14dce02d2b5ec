// The four states of the map, and the machine that is made of them.
#include "Game/Map/StateMachine/MapStates.h"

#include "Engine/Injection/Container.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Audio/Sounds.h"
#include "Game/Core/Save/SaveService.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Core/Services/WebService.h"
#include "Game/Core/SessionService.h"
#include "Game/Input/InputService.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Game/Map/Scenario/MapScenario.h"
#include "Game/Map/Services/MapPathSelector.h"
#include "Game/Map/Services/MapService.h"
#include "Game/Map/UI/MapChapterCounterUI.h"
#include "Game/Map/World/MapCamera.h"

namespace Quillmoor {

namespace {

// Runs the map scene as four states that pass work on through shared services. Init builds the map
// for the session's position and goes on to PathSelection, or to LocationTransit when that
// position is the last point. PathSelection leaves the confirmed point in the path selector, where
// Move reads it. Move ends by handing that point's configuration to the session and asks for no
// further state, while LocationTransit advances the session and returns to Init.
constexpr float EXIT_WALK_DELAY = 1.5f;
constexpr float EXIT_COVER_DELAY = 1;

} // namespace

// The machine is made before its states because each of them keeps a reference to it. It lives on
// the heap, so those references stay valid when the pointer is handed to the caller.
std::unique_ptr<MapStateMachine> MapStateMachineFactory::Create() const
{
    auto machine = std::make_unique<MapStateMachine>();
    machine->Bind(MapState::Init, _container.Create<MapInitState>(*machine))
        .Bind(MapState::PathSelection, _container.Create<MapPathSelectionState>(*machine))
        .Bind(MapState::Move, _container.Create<MapMoveState>(*machine))
        .Bind(MapState::LocationTransit, _container.Create<MapLocationTransitState>(*machine));
    return machine;
}

MapInitState::MapInitState(MapStateMachine& stateMachine, SessionService& session, MapService& map,
                           MapScenarioExecuteService& scenarioExecutor, IGameUI& gameUI, MapCamera& camera,
                           MusicService& musicService, WebService& webService)
    : _stateMachine(stateMachine)
    , _session(session)
    , _map(map)
    , _scenarioExecutor(scenarioExecutor)
    , _gameUI(gameUI)
    , _camera(camera)
    , _musicService(musicService)
    , _webService(webService)
{
}

Task<> MapInitState::EnterAsync()
{
    _webService.GameplayStop();
    _musicService.PlayMap();
    _gameUI.PlayTransition(false).Forget();

    const int pointIndex = _session.SessionNavigator().PointIndex();
    // BuildMap has to run before the calls through Map() below, and the camera is aligned only
    // once the pawn has been placed.
    _map.BuildMap(_session.SessionNavigator().Data());
    _map.SpawnFoxPawn(pointIndex);
    _camera.AllignToTarget();
    if (_map.IsEnterPoint(pointIndex)) {
        // The returned sequence is not awaited, so the script below starts while the pieces are
        // still dropping.
        _map.Map()->PlaySpawnSequence();
    }

    // ScenarioConfig is an optional field of the map, so this can pass null.
    _scenarioExecutor.ConstructScenario(_map.Map()->ScenarioConfig);
    co_await _scenarioExecutor.MapInitializedHandler();

    _stateMachine.TransitTo(_map.IsLastPoint(pointIndex) ? MapState::LocationTransit : MapState::PathSelection);
}

MapPathSelectionState::MapPathSelectionState(MapStateMachine& stateMachine, InteractableRaycaster& interactionRaycaster,
                                             IInputService& inputService, MapPathSelector& pathSelector)
    : _stateMachine(stateMachine)
    , _interactionRaycaster(interactionRaycaster)
    , _inputService(inputService)
    , _pathSelector(pathSelector)
{
}

// Both subscriptions capture this state, and Exit clears them, so neither callback runs on after
// the state has been left.
void MapPathSelectionState::Enter()
{
    _inputService.Enable();
    _pathSelector.Init();
    _compositeDisposable.Add(EveryUpdate().Subscribe([this] { TargetPointUnderPointer(); }));
    _compositeDisposable.Add(_inputService.MainDown().Subscribe([this] { OnPress(); }));
}

void MapPathSelectionState::TargetPointUnderPointer()
{
    _pathSelector.SetTargetPoint(_interactionRaycaster.RaycastInteractable<MapPoint>(_inputService.PointerPosition()));
}

void MapPathSelectionState::OnPress()
{
    // A touch arrives without any hover before it.
    TargetPointUnderPointer();
    // A press over no point changes nothing: input stays on and the state keeps listening.
    if (_pathSelector.HasTargetPoint()) {
        _pathSelector.ConfirmTargetPoint();
        // Input is switched off here, since Exit only clears the subscriptions.
        _inputService.Disable();
        _stateMachine.TransitTo(MapState::Move);
    }
}

MapMoveState::MapMoveState(MapStateMachine& stateMachine, MapPathSelector& pathSelector, MapService& map,
                           SessionService& sessionService, MapScenarioExecuteService& scenarioExecutor, IGameUI& gameUI,
                           WebService& webService)
    : _stateMachine(stateMachine)
    , _pathSelector(pathSelector)
    , _map(map)
    , _sessionService(sessionService)
    , _scenarioExecutor(scenarioExecutor)
    , _gameUI(gameUI)
    , _webService(webService)
{
}

Task<> MapMoveState::EnterAsync()
{
    // Read once before the first wait, so the walk, the session and the configuration all use the
    // same index.
    const int target = _pathSelector.TargetPointIndex();
    co_await _scenarioExecutor.PathNodeSelected();
    co_await _map.MoveFox(target);
    co_await _gameUI.PlayTransition(true);

    _webService.ShowMidgameAd();
    // The session's position is moved before FinishMapState, which ends the scene. The
    // configuration passed there is the object the point refers to, not a temporary.
    _sessionService.SessionNavigator().MoveOnPoint(target);
    _sessionService.FinishMapState(&_map.GetPoint(target).CurrentConfig());
}

MapLocationTransitState::MapLocationTransitState(MapStateMachine& stateMachine, MapService& map,
                                                 SessionService& sessionService, SaveService& saveService,
                                                 IGameUI& gameUI, MapChapterCounterUI& chapterCounterUI)
    : _stateMachine(stateMachine)
    , _map(map)
    , _sessionService(sessionService)
    , _saveService(saveService)
    , _gameUI(gameUI)
    , _chapterCounterUI(chapterCounterUI)
{
}

// The walk starts 1.5 seconds after entry and the cover 1 second later, at 2.5 seconds. The walk's
// task is kept instead of awaited at once, which lets the two overlap, and WhenAll then waits for
// whichever ends last.
Task<> MapLocationTransitState::EnterAsync()
{
    co_await Delay(EXIT_WALK_DELAY);
    // Points are numbered from 0, so the count is one past the last of them and stands for the
    // exit: with 8 points, 7 is the last point and 8 the way out.
    const Task<> walk = _map.MoveFox(_map.PointsCount());
    co_await Delay(EXIT_COVER_DELAY);
    co_await WhenAll({walk, _gameUI.PlayTransition(true)});

    // The session advances first, because the save, the chapter label and the Init state that
    // follows all work from the new position.
    _sessionService.ToNextLocation();
    _saveService.SaveGame();
    PlayEffect(GameSounds().NewChapterEntered);
    _chapterCounterUI.PlayNewChapterAnimation().Forget();
    _stateMachine.TransitTo(MapState::Init);
}

} // namespace Quillmoor
