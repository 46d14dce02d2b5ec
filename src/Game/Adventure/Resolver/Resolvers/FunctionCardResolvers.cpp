// The rules of discarding and selling.
#include "Game/Adventure/Resolver/Resolvers/FunctionCardResolvers.h"

#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/ShopService.h"
#include "Game/Audio/SoundLibraries.h"
#include "Game/Audio/Sounds.h"

namespace Quillmoor {

// Plays a random sound and passes the card to the service that discards or sells it. Neither
// Resolve is a coroutine: the sound starts at once, and the service's own task is returned, so a
// caller who awaits it waits for the service's work.
AnyCardDiscardResolver::AnyCardDiscardResolver(CardDestructionService& cardDestructionService)
    : _cardDestructionService(cardDestructionService)
{
}

Task<> AnyCardDiscardResolver::Resolve(BaseCard& card, DiscardCard&)
{
    PlayEffect(BasicCardSounds().GetRandomCardDiscardingSound());
    return _cardDestructionService.DestroyCard(card);
}

AnyCardSellResolver::AnyCardSellResolver(ShopService& shopService)
    : _shopService(shopService)
{
}

Task<> AnyCardSellResolver::Resolve(BaseCard& card, SellCard&)
{
    PlayEffect(BasicCardSounds().GetRandomCardSellingSound());
    // Code placed after this call would run without waiting for the sale; that would take a
    // co_await.
    return _shopService.SellCard(card);
}

} // namespace Quillmoor
