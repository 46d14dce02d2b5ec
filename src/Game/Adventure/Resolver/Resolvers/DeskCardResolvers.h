// The hero meets a card that acts where it lies.
#pragma once

#include "Game/Adventure/Resolver/InteractablePairsResolver.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Cards/Model/PassageCard.h"
#include "Game/Cards/Model/SimpleCards.h"

namespace Quillmoor {

class CameraEffectsService;
class CardDestructionService;
class CardOpenService;
class CardsFailResolveMessageService;
class TurnEndService;
class Wallet;

// Such a pair is never refused.
template <class TCard>
class DeskCardResolver : public BaseInteractablePairResolver<TCard, HeroCard> {
    ResolveResult IsPossible(const TCard&, const HeroCard&) const final { return ResolveResult::Ok; }
};

// Shows that there is nothing here, and clears the cell a little later.
class EmptyHeroResolver : public DeskCardResolver<EmptyCard> {
public:
    EmptyHeroResolver(CardOpenService& cardOpenService, CardDestructionService& cardDestructionService,
                      TurnEndService& turnEndService);

private:
    Task<> Resolve(EmptyCard& card, HeroCard& hero) override;

    CardOpenService& _cardOpenService;
    CardDestructionService& _cardDestructionService;
    TurnEndService& _turnEndService;
};

// Turns a face-down gold card over, or cashes a face-up one in.
class GoldHeroResolver : public DeskCardResolver<GoldCard> {
public:
    GoldHeroResolver(CardOpenService& cardOpenService, CardDestructionService& cardDestructionService,
                     TurnEndService& turnEndService, CameraEffectsService& cameraEffects, Wallet& wallet);

private:
    Task<> Resolve(GoldCard& card, HeroCard& hero) override;

    CardOpenService& _cardOpenService;
    CardDestructionService& _cardDestructionService;
    TurnEndService& _turnEndService;
    CameraEffectsService& _cameraEffects;
    Wallet& _wallet;
};

// Turns a passage over, takes it, or rattles its lock.
class PassageHeroResolver : public DeskCardResolver<PassageCard> {
public:
    PassageHeroResolver(CardOpenService& cardOpenService, TurnEndService& turnEndService,
                        CardsFailResolveMessageService& failResolveMessageService);

private:
    Task<> Resolve(PassageCard& card, HeroCard& hero) override;

    CardOpenService& _cardOpenService;
    TurnEndService& _turnEndService;
    CardsFailResolveMessageService& _failResolveMessageService;
};

// Springs a trap. Until it leaves the desk it can be sprung again.
class ToxicTrapHeroResolver : public DeskCardResolver<ToxicTrapCard> {
public:
    ToxicTrapHeroResolver(CardOpenService& cardOpenService, CardDestructionService& cardDestructionService,
                          TurnEndService& turnEndService, CameraEffectsService& cameraEffects);

private:
    Task<> Resolve(ToxicTrapCard& card, HeroCard& hero) override;

    CardOpenService& _cardOpenService;
    CardDestructionService& _cardDestructionService;
    TurnEndService& _turnEndService;
    CameraEffectsService& _cameraEffects;
};

} // namespace Quillmoor
