// A hand card is dropped on the discard card or the sell card. Neither ends the turn.
#pragma once

#include "Game/Adventure/Resolver/InteractablePairsResolver.h"
#include "Game/Cards/Model/SimpleCards.h"

namespace Quillmoor {

// Gives the discard card and the sell card one shared condition and leaves each its own Resolve.
// The condition is final in the template, so the two cannot drift apart. Either service is held by
// reference and must outlive its resolver.
class CardDestructionService;
class ShopService;

template <class TFunctionCard>
class FunctionCardResolver : public BaseInteractablePairResolver<BaseCard, TFunctionCard> {
    ResolveResult IsPossible(const BaseCard& card, const TFunctionCard&) const final
    {
        // Being in the hand is not enough: a face-down card is refused as well. Fail brings no
        // hint.
        return card.Holder() == CardHolder::Hand && card.IsOpen() ? ResolveResult::Ok : ResolveResult::Fail;
    }
};

class AnyCardDiscardResolver : public FunctionCardResolver<DiscardCard> {
public:
    explicit AnyCardDiscardResolver(CardDestructionService& cardDestructionService);

private:
    Task<> Resolve(BaseCard& card, DiscardCard& discardCard) override;

    CardDestructionService& _cardDestructionService;
};

class AnyCardSellResolver : public FunctionCardResolver<SellCard> {
public:
    explicit AnyCardSellResolver(ShopService& shopService);

private:
    Task<> Resolve(BaseCard& card, SellCard& sellCard) override;

    ShopService& _shopService;
};

} // namespace Quillmoor
