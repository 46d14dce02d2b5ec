// The state machine of a stage or a shop.
#pragma once

#include "Game/StateMachine/AbstractStateMachine.h"

namespace Quillmoor {

enum class AdventureState { Init, Selection, Preparation, Moving, Applying, EndMove, Passage, PlayerDead };

class AdventureStateMachine : public AbstractStateMachine<AdventureState> {};

using IAdventureTransitor = IStateMachineTransitor<AdventureState>;

} // namespace Quillmoor
