// Builds the state machine for a stage or for a shop.
#pragma once

#include "Game/Adventure/StateMachine/AdventureStateMachine.h"
#include "Game/Map/Configs/PointConfigs.h"

#include <memory>

namespace Quillmoor {

class AdventureStateMachineFactory {
public:
    explicit AdventureStateMachineFactory(Container& container);

    // Every type of point but Adventure is played as a shop.
    std::unique_ptr<AdventureStateMachine> Create(LocationPointType pointType) const;

private:
    Container& _container;
};

} // namespace Quillmoor
