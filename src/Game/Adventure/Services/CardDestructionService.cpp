// Takes cards out of play.
#include "Game/Adventure/Services/CardDestructionService.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardsAnimationsConfig.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Audio/SoundLibraries.h"
#include "Game/Audio/Sounds.h"
#include "Game/Utils/IEnumerableExtensions.h"
#include "Game/Utils/TweenExt.h"

namespace Quillmoor {

// Each removal marks the card as leaving play, takes it out of the selection and its holder, and
// only then destroys its object, at once or after a flight. Thrown and used cards share one path:
// ThrowOut runs PullFromPlay and FlyOut together and destroys the card when both have ended.
// Clearing the desk goes another way, marking the cards in place and emptying the container at the
// end.
CardDestructionService::CardDestructionService(CardsFieldHolder& cardsFieldHolder,
                                               CardDragAndDropService& cardDragAndDropService,
                                               HandCardsDealer& handCardDealer,
                                               const CardsAnimationsConfig& cardsAnimationsConfig)
    : _cardsFieldHolder(cardsFieldHolder)
    , _cardDragAndDropService(cardDragAndDropService)
    , _handCardDealer(handCardDealer)
    , _cardsAnimationsConfig(cardsAnimationsConfig)
{
}

Task<> CardDestructionService::DestroyCardAfter(Ref<BaseCard> card, float delay)
{
    co_await Delay(delay);
    // The reference is empty if the card was destroyed during the wait; a card still on its way
    // out is turned away by ThrowOut.
    if (card) {
        co_await DestroyCard(*card);
    }
}

Task<> CardDestructionService::DestroyCardInPlace(BaseCard& card)
{
    if (card.IsLeavingPlay()) {
        return CompletedTask();
    }
    // The card must be out of its holder before its object goes, so that the realigned hand no
    // longer counts it.
    const Task<> realigned = PullFromPlay(card);
    card.Object().Destroy();
    return realigned;
}

Task<> CardDestructionService::ClearDeskCards()
{
    PlayEffect(BasicCardSounds().GetRandomCardDealingSound());

    const CardDesk& desk = *_cardsFieldHolder.CurrentField().Desk;
    const Sequence sweep = Sequence::Create();
    TweenSettings flight{_cardsAnimationsConfig.CardDealDuration};
    for (const Ref<BaseCard>& card : IEnumerableExtensions::Shuffle(desk.Container().GetCards())) {
        // Marked before the flight, so a request to destroy the same card during the sweep does
        // nothing.
        card->BeginLeavingPlay();
        sweep.Group(
            TweenExt::Jump(*card, desk.DealPoint->Position(), _cardsAnimationsConfig.CardDealHeighJumpt, flight));
        sweep.Group(Tweens::Rotation(*card, BaseCard::ClosedCardRotation(), flight));
        // With an offset of 0.1 the shuffled cards start at 0, 0.1, 0.2 and so on.
        flight.startDelay += _cardsAnimationsConfig.CardDealDelayOffset;
    }
    co_await sweep;
    DestroyAllDeskCardsImmediatly();
}

void CardDestructionService::DestroyAllDeskCardsImmediatly()
{
    CardDesk& desk = *_cardsFieldHolder.CurrentField().Desk;
    for (const Ref<BaseCard>& card : desk.Container().GetCards()) {
        card->BeginLeavingPlay();
        card->Object().Destroy();
    }
    // Cleared after the loop, because the loop is still walking the container's cards.
    desk.Clear();
}

Task<> CardDestructionService::ThrowOut(Ref<BaseCard> card, bool inUsage)
{
    if (!card || card->IsLeavingPlay()) {
        co_return;
    }
    // The list is evaluated left to right, so the card is marked and pulled before its flight is
    // built.
    co_await WhenAll({PullFromPlay(*card), FlyOut(*card, inUsage)});
    if (card) {
        card->Object().Destroy();
    }
}

Task<> CardDestructionService::PullFromPlay(BaseCard& card)
{
    card.BeginLeavingPlay();
    if (_cardDragAndDropService.SelectedCard() == &card) {
        // This drops the selection without a lowering glide, which would compete with the flight
        // out.
        _cardDragAndDropService.ResetSelectionForced();
    }

    const CardsField& field = _cardsFieldHolder.CurrentField();
    if (card.Holder() == CardHolder::Hand) {
        field.Hand->PullCard(card);
        // The gap closes over the cards that are left: pulling one of five lays out four.
        return _handCardDealer.AlignHandCards();
    }
    if (card.Holder() == CardHolder::Desk) {
        field.Desk->PullCard(card);
    }
    return CompletedTask();
}

Tween CardDestructionService::FlyOut(BaseCard& card, bool inUsage)
{
    const CardsField& field = _cardsFieldHolder.CurrentField();
    // A field without a desk is taken to be a shop, so one of the two must exist.
    const Ref<SceneObject>& discardPoint = field.Desk ? field.Desk->DealPoint : field.Shop->DealPoint;
    const Vec3 target = (inUsage ? field.Hand->DealPoint : discardPoint)->Position();

    const TweenSettings flight{_cardsAnimationsConfig.CardsDiscardDuration};
    Sequence motion = Sequence::Create(card);
    motion.Group(TweenExt::Jump(card, target, _cardsAnimationsConfig.CardDealHeighJumpt, flight));
    if (!inUsage) {
        motion.Group(Tweens::Rotation(card, BaseCard::ClosedCardRotation(), flight));
    }
    return motion;
}

} // namespace Quillmoor
