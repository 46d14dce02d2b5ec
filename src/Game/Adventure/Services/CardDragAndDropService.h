// The pair of cards of the current move, and the small animations of selecting and letting go.
#pragma once

#include "Game/Adventure/Desk/CardPointTransform.h"
#include "Game/Cards/Model/BaseCard.h"

namespace Quillmoor {

class CardsFieldHolder;

class CardDragAndDropService {
public:
    explicit CardDragAndDropService(CardsFieldHolder& cardsFieldHolder);

    // The hovered or pressed card, and its partner. Either may be none.
    BaseCard* SelectedCard() const { return _selectedCard.Get(); }
    BaseCard* SecondCard() const { return _secondCard.Get(); }

    // Lifts the card and lowers the one before it.
    void SelectCard(BaseCard* card);
    void SelectCard(BaseCard* card, Vec3 hitPoint);
    void ChooseHeroCardAsSecond();
    void AssignSecondCard(BaseCard* card) { _secondCard = card; }
    void UnsignSecondCard() { _secondCard = nullptr; }
    void ResetSelectionForced() { _selectedCard = nullptr; }
    void ResetCards();
    // Brings a held card back to its slot.
    Task<> ReleaseAndResetCards();

    bool IsCardOverviewable(const BaseCard* card) const;
    bool IsCardMovable(const BaseCard* card) const { return card && card->Holder() == CardHolder::Hand; }
    CardPointTransform FindCardWorldPoint(const BaseCard& card) const;
    Sequence CreateOverviewSequence(BaseCard& card) const;
    Sequence CreateOverviewCancelSequence(BaseCard& card) const;

private:
    CardsFieldHolder& _cardsFieldHolder;
    Ref<BaseCard> _selectedCard;
    Ref<BaseCard> _secondCard;
};

} // namespace Quillmoor
