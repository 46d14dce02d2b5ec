// Wires the map scene's services and starts its state machine.
#pragma once

#include "Game/Map/StateMachine/MapStateMachine.h"

namespace Quillmoor {

// Declares the installer that holds the map scene's objects, and the component that owns the state
// machine. Setup must come before Start and CurrentState, as both use the machine that Setup
// creates.
class GameUI;
class InteractableRaycaster;
class MapCamera;
class MapChapterCounterUI;
class MapFoxPawn;
class MapTutorialScreenUI;

class MapInstaller : public Installer {
public:
    void DeclareFields(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<MapFoxPawn> _mapFoxPawn;
    Ref<InteractableRaycaster> _raycaster;
    Ref<MapTutorialScreenUI> _mapTutorialScreenUI;
    Ref<GameUI> _gameUI;
    Ref<MapCamera> _mapCamera;
    Ref<MapChapterCounterUI> _chapterCounter;
};

class MapBootstrap : public Component {
public:
    void Setup(MapStateMachineFactory& factory) { _stateMachine = factory.Create(); }

    MapState CurrentState() const { return _stateMachine->CurrentKey(); }

private:
    void Start() override { _stateMachine->StartFrom(MapState::Init); }
    void OnDestroy() override;

    // OnDestroy disposes of the machine but leaves the pointer set; the memory is freed with the
    // component.
    std::unique_ptr<MapStateMachine> _stateMachine;
};

} // namespace Quillmoor
