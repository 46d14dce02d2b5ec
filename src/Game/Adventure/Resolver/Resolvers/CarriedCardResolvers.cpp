// The rules of armor, detox, heal and weapon cards with the hero.
#include "Game/Adventure/Resolver/Resolvers/CarriedCardResolvers.h"

#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Adventure/Services/HandCollectorService.h"
#include "Game/Adventure/Services/ShopService.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Utils/CameraEffectsService.h"

namespace Quillmoor {

namespace {
// Decides whether a carried card may meet the hero and then plays the meeting out, both by where
// the card lies. A shop card is bought, a face-down desk card turned over, a face-up one collected
// and a hand card used. IsPossible and Resolve split the cases alike, so a change to one needs its
// match in the other. A consumable is destroyed first, and only then does Apply give its amount to
// the hero.
constexpr float FLASH_DURATION = 0.5f;
}

template <class TCard>
ResolveResult CarriedCardResolver<TCard>::IsPossible(const TCard& card, const HeroCard& hero) const
{
    const ResolveResult intoHand = _handColectorService.HasFreeSpace() ? ResolveResult::Ok : ResolveResult::HandIsFull;
    switch (card.Holder()) {
    case CardHolder::Shop:
        // The price comes before the space: with too few scrolls and a full hand, the answer is
        // NotEnoughScrolls.
        return _shopService.CanBuyCard(card) ? intoHand : ResolveResult::NotEnoughScrolls;
    case CardHolder::Hand:
        return CanUse(card, hero);
    case CardHolder::Desk:
        // Turning a card over takes no room, so a full hand does not prevent it.
        return card.IsOpen() ? intoHand : ResolveResult::Ok;
    default:
        return ResolveResult::Fail;
    }
}

template <class TCard>
Task<> CarriedCardResolver<TCard>::Resolve(TCard& card, HeroCard& hero)
{
    if (card.Holder() == CardHolder::Hand) {
        co_await Use(card, hero);
    } else if (card.Holder() == CardHolder::Shop) {
        co_await _shopService.BuyCard(card);
    } else if (card.IsOpen()) {
        co_await _handColectorService.CollectCard(card);
    } else {
        co_await _cardOpenService.OpenCard(card);
        // Of the four branches, this is the one that marks the turn finished here.
        _turnEndService.MarkTurnFinished();
    }
}

template <class TCard>
Task<> ConsumableCardResolver<TCard>::Use(TCard& card, HeroCard& hero)
{
    const int amount = card.Amount(); // The card is gone once it has flown.
    card.TriggerActiveInteraction(hero);
    co_await _cardDestructionService.DestroyCardInUsage(card);
    Apply(hero, amount);
}

// The member bodies are in this .cpp, so a new card type needs its line here and an extern one in
// the header, or it will not link.
template class CarriedCardResolver<ArmorCard>;
template class CarriedCardResolver<DetoxCard>;
template class CarriedCardResolver<HealCard>;
template class CarriedCardResolver<WeaponCard>;
template class ConsumableCardResolver<ArmorCard>;
template class ConsumableCardResolver<DetoxCard>;
template class ConsumableCardResolver<HealCard>;

ResolveResult ArmorHeroResolver::CanUse(const ArmorCard& card, const HeroCard& hero) const
{
    // Equal armor is refused too: with armor 3, a card of 3 is turned down and a card of 4 is put
    // on.
    return hero.Armor().Value() >= card.Amount() ? ResolveResult::PuttingOnLessArmor : ResolveResult::Ok;
}

void ArmorHeroResolver::Apply(HeroCard& hero, int amount)
{
    hero.ReplaceArmor(amount);
    // The flash is not awaited, so it does not hold up the end of Resolve.
    _cameraEffects.PlayAction(FLASH_DURATION).Forget();
}

ResolveResult DetoxHeroResolver::CanUse(const DetoxCard&, const HeroCard& hero) const
{
    return hero.Toxicity().IsEmpty() ? ResolveResult::ToxicityIsEmpty : ResolveResult::Ok;
}

void DetoxHeroResolver::Apply(HeroCard& hero, int amount)
{
    hero.ApplyDetox(amount);
    _cameraEffects.PlayHeal(FLASH_DURATION).Forget();
}

ResolveResult HealHeroResolver::CanUse(const HealCard&, const HeroCard& hero) const
{
    return hero.Health().IsFull() ? ResolveResult::HealthIsFull : ResolveResult::Ok;
}

void HealHeroResolver::Apply(HeroCard& hero, int amount)
{
    hero.Heal(amount);
    _cameraEffects.PlayHeal(FLASH_DURATION).Forget();
}

} // namespace Quillmoor
