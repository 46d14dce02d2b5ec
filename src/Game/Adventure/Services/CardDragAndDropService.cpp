// Selecting a card, lifting it under the pointer and putting it back.
#include "Game/Adventure/Services/CardDragAndDropService.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Cards/Model/HeroCard.h"

namespace Quillmoor {

namespace {

// Selection lifts a card above its slot and lowers the one selected before it. Resting places are
// never stored: each glide asks the current field for the card's slot, so a card goes back to
// where it belongs now. The selected and second cards are held as references that can become
// empty, and resetting them moves nothing. ReleaseAndResetCards is the animated way back for a
// held card.
constexpr float GLIDE_DURATION = 0.15f;
constexpr float LIFT_HEIGHT = 0.4f;
constexpr float LIFT_SCALE = 1.1f;
constexpr float LIFT_TILT = -8;

Sequence Glide(BaseCard& card, Vec3 position, float scale, Quat rotation)
{
    return Sequence::Create(card)
        .Group(Tweens::Position(card, position, {GLIDE_DURATION}))
        .Group(Tweens::Scale(card, scale, {GLIDE_DURATION}))
        .Group(Tweens::Rotation(card, rotation, {GLIDE_DURATION}));
}

} // namespace

CardDragAndDropService::CardDragAndDropService(CardsFieldHolder& cardsFieldHolder)
    : _cardsFieldHolder(cardsFieldHolder)
{
}

void CardDragAndDropService::SelectCard(BaseCard* card)
{
    // Selecting the same card again, or none when none is selected, must not restart the glides.
    if (card == SelectedCard()) {
        return;
    }
    // The old card is lowered before the reference is overwritten. One that was never lifted is
    // left alone.
    if (_selectedCard && _selectedCard->IsOverviewable()) {
        _selectedCard->UnmarkOverviewable(CreateOverviewCancelSequence(*_selectedCard));
    }

    _selectedCard = card;
    if (card) {
        card->BeginFocusOnCard([] { Log::Info("Removed Focus"); });
    }
    // A null card fails this test, so selecting nothing just lowers the previous card.
    if (IsCardOverviewable(card)) {
        card->MarkOverviewable(CreateOverviewSequence(*card));
    }
}

void CardDragAndDropService::SelectCard(BaseCard* card, Vec3 hitPoint)
{
    // Staying on the selected card passes the new hit point on to its focus; a change of card
    // ignores the point.
    if (card && card == SelectedCard()) {
        card->ContinueFocusOnCard(hitPoint);
    } else {
        SelectCard(card);
    }
}

void CardDragAndDropService::ChooseHeroCardAsSecond()
{
    HeroCard& hero = _cardsFieldHolder.Hero();
    // A hero whose collider is off also clears any partner chosen earlier.
    AssignSecondCard(hero.ColliderIsActive() ? &hero : nullptr);
}

void CardDragAndDropService::ResetCards()
{
    UnsignSecondCard();
    ResetSelectionForced();
}

Task<> CardDragAndDropService::ReleaseAndResetCards()
{
    // Kept locally, since the selection may change while the card glides.
    const Ref<BaseCard> card = _selectedCard;
    if (!card || !card->IsMovable()) {
        co_return;
    }

    const CardPointTransform slot = FindCardWorldPoint(*card);
    card->UnmarkMovable();
    // The face rotation is applied on top of the slot's, so a face-down card lands face down.
    // On-top rendering ends only after the landing.
    co_await Glide(*card, slot.Position, 1, slot.Rotation * card->FaceRotation());
    if (card) {
        card->SetOnTopRender(false);
    }
}

bool CardDragAndDropService::IsCardOverviewable(const BaseCard* card) const
{
    if (!card) {
        return false;
    }
    const CardHolder holder = card->Holder();
    if (holder == CardHolder::Hand || (card->IsOpen() && (holder == CardHolder::Desk || holder == CardHolder::Shop))) {
        return true;
    }
    // Reached by face-down desk and shop cards as well as by other holders; the functional cards'
    // area decides for them.
    return _cardsFieldHolder.CurrentField().Functional->IsOverviewable(*card);
}

CardPointTransform CardDragAndDropService::FindCardWorldPoint(const BaseCard& card) const
{
    return _cardsFieldHolder.CurrentField().FindCardWorldPoint(card);
}

Sequence CardDragAndDropService::CreateOverviewSequence(BaseCard& card) const
{
    const CardPointTransform slot = FindCardWorldPoint(card);
    return Glide(card, slot.Position + UP * LIFT_HEIGHT, LIFT_SCALE, Euler(LIFT_TILT, 0, 0) * slot.Rotation);
}

Sequence CardDragAndDropService::CreateOverviewCancelSequence(BaseCard& card) const
{
    const CardPointTransform slot = FindCardWorldPoint(card);
    return Glide(card, slot.Position, 1, slot.Rotation);
}

} // namespace Quillmoor
