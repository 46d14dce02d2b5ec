// Runs the stage's state machine for as long as the scene lasts.
#pragma once

#include "Game/Adventure/StateMachine/AdventureStateMachine.h"
#include "Game/Common.h"

#include <memory>

namespace Quillmoor {

class AdventureStateMachineFactory;
class SessionService;

class AdventureBootstrap : public Component {
public:
    void Setup(AdventureStateMachineFactory& stateMachineFactory, SessionService& session);

    AdventureState CurrentState() const { return _stateMachine->CurrentKey(); }
    const Stream<AdventureState>& StateEntered() const { return _stateMachine->Entered(); }

private:
    void Awake() override;
    void OnDestroy() override;

    std::unique_ptr<AdventureStateMachine> _stateMachine;
};

} // namespace Quillmoor
