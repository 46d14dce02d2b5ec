// The application's flow: start-up, the main menu, and then map and stage in turn.
#pragma once

#include "Game/Common.h"
#include "Game/StateMachine/AbstractStateMachine.h"

namespace Quillmoor {

enum class ProjectStateKey { Init, MainMenu, Map, Adventure };

class ProjectStateMachine final : public AbstractStateMachine<ProjectStateKey> {};

class ProjectStateMachineFactory {
public:
    explicit ProjectStateMachineFactory(Container& container)
        : _container(container)
    {
    }

    std::unique_ptr<ProjectStateMachine> Create() const;

private:
    Container& _container;
};

// Starts the flow, and keeps it alive after the boot scene has gone.
class ProjectBootstrap final : public Component {
public:
    void Setup(const ProjectStateMachineFactory& factory) { _stateMachine = factory.Create(); }

private:
    void Awake() override { Object().SurviveSceneLoads(); }
    void Start() override { _stateMachine->StartFrom(ProjectStateMachine::State::Init); }

    std::unique_ptr<ProjectStateMachine> _stateMachine;
};

} // namespace Quillmoor
