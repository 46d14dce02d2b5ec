// Takes a card from the desk or the shop row into the hand.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

class BaseCard;
class CardsAnimationsConfig;
class CardsFieldHolder;
class HandCardsDealer;

class HandCollectorService {
public:
    HandCollectorService(CardsFieldHolder& cardsFieldHolder, HandCardsDealer& handCardsDealer,
                         const CardsAnimationsConfig& cardsAnimationsConfig);

    bool HasFreeSpace() const;
    Task<> CollectCard(BaseCard& card);

private:
    CardsFieldHolder& _cardsFieldHolder;
    HandCardsDealer& _handCardsDealer;
    const CardsAnimationsConfig& _cardsAnimationsConfig;
};

} // namespace Quillmoor
