// Plays to win.
#pragma once

#include "Players/Dice.h"
#include "Players/Strategy.h"

namespace Quillmoor::Playtest {

// Hands each board to the shop or the stage tactics, and picks the map point whose route promises
// most, with a little chance added.
class CarefulStrategy final : public IStrategy {
public:
    explicit CarefulStrategy(Dice& dice)
        : _dice(dice)
    {
    }

    std::optional<Move> ChooseMove(const Board& board) override;
    int ChoosePoint(const MapSight& map) override;

private:
    // Borrowed, so the dice must outlive the strategy.
    Dice& _dice;
};

} // namespace Quillmoor::Playtest
