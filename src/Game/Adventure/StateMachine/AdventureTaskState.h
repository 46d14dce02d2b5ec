// A state whose whole work is one task, which ends by moving on.
#pragma once

#include "Game/Adventure/StateMachine/AdventureStateMachine.h"
#include "Game/Common.h"

namespace Quillmoor {

// An error in the task is logged, and the machine stays where it is.
class AdventureTaskState : public IState {
public:
    void Enter() final { Run().Forget(); }
    void Exit() override {}

private:
    virtual Task<> Run() = 0;
};

} // namespace Quillmoor
