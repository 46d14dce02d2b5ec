// Reads the board of one visit from its cards, and gives each card an id that lasts the visit.
#pragma once

#include "Driver/Board.h"
#include "Game/Common.h"

namespace Quillmoor {
class BaseCard;
class CardsFieldHolder;
class Wallet;
} // namespace Quillmoor

namespace Quillmoor::Playtest {

class BoardReader {
public:
    BoardReader(const CardsFieldHolder& cardsFieldHolder, const Wallet& wallet);

    // Only once the hero has been dealt.
    Board Read();
    int IdOf(BaseCard& card);
    // None once it has been destroyed.
    BaseCard* CardOf(int id) const;

private:
    CardFacts Describe(BaseCard& card);

    const CardsFieldHolder& _cardsFieldHolder;
    const Wallet& _wallet;
    std::vector<Ref<BaseCard>> _cardsById{nullptr}; // The first place stands for the hero.
};

} // namespace Quillmoor::Playtest
