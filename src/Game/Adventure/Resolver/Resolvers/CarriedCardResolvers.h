// The hero meets a card that can be carried: it is turned over, taken or bought, and later used from the hand.
#pragma once

#include "Game/Adventure/Resolver/InteractablePairsResolver.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Cards/Model/WeaponCard.h"

namespace Quillmoor {

// Two layers of templates build the hero's rule for each carried kind. The first fixes IsPossible
// and Resolve as final and leaves CanUse and Use open, so a kind can vary only what happens from
// the hand. The second, for consumables, fixes Use as well and leaves CanUse and Apply. Armor,
// detox and heal go through both layers, the weapon through the first alone. The services are held
// by reference and must outlive the resolvers.
class CameraEffectsService;
class CardDestructionService;
class CardOpenService;
class HandCollectorService;
class ShopService;
class TurnEndService;

// The way into the hand, which is the same for every kind.
template <class TCard>
class CarriedCardResolver : public BaseInteractablePairResolver<TCard, HeroCard> {
public:
    CarriedCardResolver(CardOpenService& cardOpenService, HandCollectorService& handColectorService,
                        TurnEndService& turnEndService, ShopService& shopService)
        : _cardOpenService(cardOpenService)
        , _handColectorService(handColectorService)
        , _turnEndService(turnEndService)
        , _shopService(shopService)
    {
    }

private:
    // From the hand.
    virtual ResolveResult CanUse(const TCard& card, const HeroCard& hero) const = 0;
    // Resolve comes here without asking CanUse again, so an override may count on that check only
    // if the caller has asked IsPossible first.
    virtual Task<> Use(TCard& card, HeroCard& hero) = 0;

    ResolveResult IsPossible(const TCard& card, const HeroCard& hero) const final;
    Task<> Resolve(TCard& card, HeroCard& hero) final;

    CardOpenService& _cardOpenService;
    HandCollectorService& _handColectorService;
    TurnEndService& _turnEndService;
    ShopService& _shopService;
};

// A card that is used up on the hero, who gets its amount.
template <class TCard>
class ConsumableCardResolver : public CarriedCardResolver<TCard> {
public:
    ConsumableCardResolver(CardOpenService& cardOpenService, HandCollectorService& handColectorService,
                           CardDestructionService& cardDestructionService, TurnEndService& turnEndService,
                           CameraEffectsService& cameraEffects, ShopService& shopService)
        : CarriedCardResolver<TCard>(cardOpenService, handColectorService, turnEndService, shopService)
        , _cameraEffects(cameraEffects)
        , _cardDestructionService(cardDestructionService)
    {
    }

protected:
    // Protected, since the Apply overrides flash the camera; the destruction service stays private
    // because only Use needs it.
    CameraEffectsService& _cameraEffects;

private:
    // Runs after the card has been destroyed, which is why it gets the amount and not the card.
    virtual void Apply(HeroCard& hero, int amount) = 0;

    Task<> Use(TCard& card, HeroCard& hero) final;

    CardDestructionService& _cardDestructionService;
};

// Keeps files that include this header from instantiating the members themselves, as the bodies
// are in the .cpp. Each line here has its partner there.
extern template class CarriedCardResolver<ArmorCard>;
extern template class CarriedCardResolver<DetoxCard>;
extern template class CarriedCardResolver<HealCard>;
extern template class CarriedCardResolver<WeaponCard>;
extern template class ConsumableCardResolver<ArmorCard>;
extern template class ConsumableCardResolver<DetoxCard>;
extern template class ConsumableCardResolver<HealCard>;

// New armor replaces the old, so it has to be better.
class ArmorHeroResolver : public ConsumableCardResolver<ArmorCard> {
public:
    using ConsumableCardResolver::ConsumableCardResolver;

private:
    ResolveResult CanUse(const ArmorCard& card, const HeroCard& hero) const override;
    void Apply(HeroCard& hero, int amount) override;
};

// Refused while the hero has no toxicity, so the card is not spent for nothing.
class DetoxHeroResolver : public ConsumableCardResolver<DetoxCard> {
public:
    using ConsumableCardResolver::ConsumableCardResolver;

private:
    ResolveResult CanUse(const DetoxCard& card, const HeroCard& hero) const override;
    void Apply(HeroCard& hero, int amount) override;
};

// Refused at full health. A hero who lacks even one point may use the card, whatever its amount.
class HealHeroResolver : public ConsumableCardResolver<HealCard> {
public:
    using ConsumableCardResolver::ConsumableCardResolver;

private:
    ResolveResult CanUse(const HealCard& card, const HeroCard& hero) const override;
    void Apply(HeroCard& hero, int amount) override;
};

// A weapon in the hand is for enemies only.
class WeaponHeroResolver : public CarriedCardResolver<WeaponCard> {
public:
    using CarriedCardResolver::CarriedCardResolver;

private:
    // Fail carries no hint, so this refusal gives the player no reason.
    ResolveResult CanUse(const WeaponCard&, const HeroCard&) const override { return ResolveResult::Fail; }
    // The base leaves Use pure, so it needs a body. CanUse refuses every weapon, and a finished
    // task lets an await on it pass straight through.
    Task<> Use(WeaponCard&, HeroCard&) override { return CompletedTask(); }
};

} // namespace Quillmoor
