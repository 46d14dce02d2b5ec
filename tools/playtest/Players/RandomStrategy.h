// Decides by the dice.
#pragma once

#include "Players/Dice.h"
#include "Players/Strategy.h"

namespace Quillmoor::Playtest {

// Any move may come up, refused ones too. The dice lean to the kinds of move that get somewhere, or it would throw
// every card away and never see the end of the game.
class RandomStrategy final : public IStrategy {
public:
    explicit RandomStrategy(Dice& dice)
        : _dice(dice)
    {
    }

    std::optional<Move> ChooseMove(const Board& board) override;
    int ChoosePoint(const MapSight& map) override { return _dice.Pick(map.offered); }

private:
    Dice& _dice;
};

} // namespace Quillmoor::Playtest
