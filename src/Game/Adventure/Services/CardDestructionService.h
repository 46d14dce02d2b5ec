// Takes cards out of play. A card is removed once: asking again for one that is leaving does nothing.
#pragma once

#include "Game/Cards/Model/BaseCard.h"

namespace Quillmoor {

class CardDragAndDropService;
class CardsAnimationsConfig;
class CardsFieldHolder;
class HandCardsDealer;

class CardDestructionService {
public:
    CardDestructionService(CardsFieldHolder& cardsFieldHolder, CardDragAndDropService& cardDragAndDropService,
                           HandCardsDealer& handCardDealer, const CardsAnimationsConfig& cardsAnimationsConfig);

    // Thrown back to the desk's deal point (in a shop, the row's), turning face down.
    Task<> DestroyCard(BaseCard& card) { return ThrowOut(card, false); }
    // The same after a wait, unless the card has left by then.
    Task<> DestroyCardAfter(Ref<BaseCard> card, float delay);
    // Used up: it flies to the hand's deal point as it lies.
    Task<> DestroyCardInUsage(BaseCard& card) { return ThrowOut(card, true); }
    // Gone at once. The task is the hand closing the gap.
    Task<> DestroyCardInPlace(BaseCard& card);

    // Sweeps the desk back to its deal point, card by card.
    Task<> ClearDeskCards();
    void DestroyAllDeskCardsImmediatly();

private:
    Task<> ThrowOut(Ref<BaseCard> card, bool inUsage);
    Task<> PullFromPlay(BaseCard& card);
    Tween FlyOut(BaseCard& card, bool inUsage);

    CardsFieldHolder& _cardsFieldHolder;
    CardDragAndDropService& _cardDragAndDropService;
    HandCardsDealer& _handCardDealer;
    const CardsAnimationsConfig& _cardsAnimationsConfig;
};

} // namespace Quillmoor
