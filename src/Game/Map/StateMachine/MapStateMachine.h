// The map scene's state machine and its factory.
#pragma once

#include "Game/Common.h"
#include "Game/StateMachine/AbstractStateMachine.h"

#include <memory>

namespace Quillmoor {

enum class MapState { Init, PathSelection, Move, LocationTransit };

class MapStateMachine : public AbstractStateMachine<MapState> {};

class MapStateMachineFactory {
public:
    explicit MapStateMachineFactory(Container& container)
        : _container(container)
    {
    }

    // A machine with its four states, not yet started.
    std::unique_ptr<MapStateMachine> Create() const;

private:
    Container& _container;
};

} // namespace Quillmoor
