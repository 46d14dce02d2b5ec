// Wires the map scene's services and starts its state machine.
#include "Game/Map/Core/MapInstaller.h"

#include "Engine/Injection/Container.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Core/SessionService.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Game/Map/Scenario/MapScenario.h"
#include "Game/Map/Services/MapPathSelector.h"
#include "Game/Map/Services/MapService.h"
#include "Game/Map/UI/MapChapterCounterUI.h"
#include "Game/Map/UI/MapTutorialScreenUI.h"
#include "Game/Map/World/MapCamera.h"
#include "Game/Map/World/MapFoxPawn.h"

namespace Quillmoor {

// Puts the map scene's objects and services into the injection container, and disposes of the
// state machine when its component is destroyed. The scene references come in through
// DeclareFields and are dereferenced in InstallBindings, so the fields must be filled before the
// bindings are made.
void MapInstaller::DeclareFields(Fields& fields)
{
    fields("mapFoxPawn", _mapFoxPawn);
    fields("raycaster", _raycaster);
    fields("mapTutorialScreenUI", _mapTutorialScreenUI);
    fields("gameUI", _gameUI);
    fields("mapCamera", _mapCamera);
    fields("chapterCounter", _chapterCounter);
}

void MapInstaller::InstallBindings(Container& container)
{
    container.BindCached<MapStateMachineFactory>();
    container.BindCached<MapService>();
    container.BindCached<MapPathSelector>();
    container.BindCached<MapScenarioExecuteService>();

    container.BindInstance<MapFoxPawn>(*_mapFoxPawn);
    container.BindInstance<InteractableRaycaster>(*_raycaster);
    container.BindInstance<MapTutorialScreenUI>(*_mapTutorialScreenUI);
    // Bound under the interface, since map scripts ask for IGameUI and not for GameUI.
    container.BindInstance<IGameUI>(*_gameUI);
    container.BindInstance<MapCamera>(*_mapCamera);
    container.BindInstance<MapChapterCounterUI>(*_chapterCounter);
}

void MapBootstrap::OnDestroy()
{
    // The pointer is empty until Setup has run, so a component destroyed before that has nothing
    // to dispose of.
    if (_stateMachine) {
        _stateMachine->Dispose();
    }
}

} // namespace Quillmoor
