// Takes a card into the hand.
#include "Game/Adventure/Services/HandCollectorService.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Adventure/Services/CardsAnimationsConfig.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/CardHolder.h"

namespace Quillmoor {

// Moves a card into the hand from wherever its holder says it lies, then animates the result. The
// move itself is finished before CollectCard returns, and the returned task covers only the
// scaling and the realignment. CollectCard does not look for room, so callers need to ask
// HasFreeSpace first.
HandCollectorService::HandCollectorService(CardsFieldHolder& cardsFieldHolder, HandCardsDealer& handCardsDealer,
                                           const CardsAnimationsConfig& cardsAnimationsConfig)
    : _cardsFieldHolder(cardsFieldHolder)
    , _handCardsDealer(handCardsDealer)
    , _cardsAnimationsConfig(cardsAnimationsConfig)
{
}

bool HandCollectorService::HasFreeSpace() const
{
    return !_cardsFieldHolder.CurrentField().Hand->Container().IsFull();
}

Task<> HandCollectorService::CollectCard(BaseCard& card)
{
    const CardsField& field = _cardsFieldHolder.CurrentField();
    if (card.Holder() == CardHolder::Shop) {
        // The tag is looked up by its card, so this comes before the card is pulled from the row.
        const Ref<CardPriceTag> tag = field.Shop->Container().GetTagFor(card);
        field.Shop->PullCard(card);
        tag->Object().Destroy();
    } else if (card.Holder() == CardHolder::Desk) {
        field.Desk->PullCard(card);
    }

    field.Hand->PutCard(card);
    // The holder changes last because the branches above read it to find the source.
    card.SetHolder(CardHolder::Hand);
    return WhenAll({Tweens::Scale(card, 1.0f, {_cardsAnimationsConfig.CardsHandAlignDuration}),
                    _handCardsDealer.AlignHandCards()});
}

} // namespace Quillmoor
