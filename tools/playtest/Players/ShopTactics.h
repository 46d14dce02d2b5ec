// How the careful player shops.
#pragma once

#include "Driver/Gestures.h"

namespace Quillmoor::Playtest {

std::optional<Move> ChooseShopMove(const Board& board);

} // namespace Quillmoor::Playtest
