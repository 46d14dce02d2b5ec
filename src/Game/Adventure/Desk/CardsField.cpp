// The play field.
#include "Game/Adventure/Desk/CardsField.h"

namespace Quillmoor {

// Treats the places where cards lie as one field: one method switches the colliders everywhere,
// the other turns a card's Holder value into its slot in the world. The hero's seat is the only
// place not declared optional and is used unchecked, while the others are tested before use.
void CardsField::DeclareFields(Fields& fields)
{
    fields.Optional("desk", Desk);
    fields.Optional("shop", Shop);
    fields.Optional("hand", Hand);
    fields("hero", Hero);
    fields.Optional("functional", Functional);
}

void CardsField::SetActiveCollidersForAllCards(bool isActive) const
{
    const auto setAll = [isActive](const std::vector<Ref<BaseCard>>& cards) {
        for (const Ref<BaseCard>& card : cards) {
            card->SetActiveCollider(isActive);
        }
    };

    if (Hero->Hero()) {
        Hero->Hero()->SetActiveCollider(isActive);
    }
    if (Hand) {
        setAll(Hand->Container().Cards());
    }
    if (Desk) {
        setAll(Desk->Container().GetCards());
    }
    if (Shop) {
        // The pairs leave out slots that lack a card or a tag, so the card needs no check here.
        for (const CardPriceTagPair& offer : Shop->Container().CardPriceTagsPairs()) {
            offer.Card->SetActiveCollider(isActive);
        }
    }
    if (Functional) {
        setAll(Functional->GetCards());
    }
}

CardPointTransform CardsField::FindCardWorldPoint(const BaseCard& card) const
{
    const CardHolder holder = card.Holder();
    int index = -1;
    // A card that names a holder but is not found there matches no later branch either, and ends
    // with the all-zero point.
    if (holder == CardHolder::Desk && Desk && Desk->Container().ContainsCard(&card, index)) {
        return Desk->Cells().GetPoint(index);
    }
    if (holder == CardHolder::Hand && Hand && Hand->Container().ContainsCard(&card, index)) {
        // The fan is centred on the cards held now, so points shift as the hand changes: index 0
        // stands 0 steps from the centre with one card, and -1 with three.
        return Hand->Layout().GetPointTrasform(index, Hand->Container().Count());
    }
    if (holder == CardHolder::Hero) {
        return Hero->GetPointTransform();
    }
    if (holder == CardHolder::Func && Functional) {
        return Functional->GetPoint(card);
    }
    if (holder == CardHolder::Shop && Shop && Shop->Container().ContainsCard(&card, index)) {
        // Spaced by capacity, not by count, so the remaining offers keep their points when one is
        // pulled.
        return Shop->Layout().GetPointTrasform(index, Shop->Container().Capacity());
    }
    return {};
}

} // namespace Quillmoor
