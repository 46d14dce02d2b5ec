// Starts and ends the stage's state machine.
#include "Game/Adventure/Core/AdventureBootstrap.h"

#include "Game/Adventure/StateMachine/AdventureStateMachineFactory.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Configs/PointConfigs.h"

namespace Quillmoor {

// Setup has to come before Awake: it creates the machine for the current point's type, and Awake
// then starts it from Init without a check.
void AdventureBootstrap::Setup(AdventureStateMachineFactory& stateMachineFactory, SessionService& session)
{
    const BaseLocationPointConfig* point = session.CurrentPointConfig();
    if (!point) {
        throw std::logic_error("The stage was loaded before a point was reached");
    }
    _stateMachine = stateMachineFactory.Create(point->LocationPointType());
}

void AdventureBootstrap::Awake()
{
    _stateMachine->StartFrom(AdventureState::Init);
}

void AdventureBootstrap::OnDestroy()
{
    // There is no machine if Setup threw or was not reached.
    if (_stateMachine) {
        _stateMachine->Dispose();
    }
}

} // namespace Quillmoor
