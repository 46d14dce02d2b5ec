// How the careful player plays a deck.
#pragma once

#include "Driver/Gestures.h"
#include "Players/Dice.h"

namespace Quillmoor::Playtest {

// The dice only choose between face-down cards.
std::optional<Move> ChooseStageMove(const Board& board, Dice& dice);

} // namespace Quillmoor::Playtest
