// Fighting: revealing enemies, striking them by paw or weapon, and what a killed one leaves behind.
#pragma once

#include "Game/Adventure/Resolver/InteractablePairsResolver.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Cards/Model/WeaponCard.h"

#include <vector>

namespace Quillmoor {

struct BaseCardConfig;
class CameraEffectsService;
class CardDestructionService;
class CardDragAndDropService;
class CardOpenService;
class CardsFieldHolder;
class EnemiesHitService;
class SpawnCardAfterDeathService;
struct ToxicTrapCardConfig;
class TurnEndService;

// What the two combat rules share.
class CombatRule {
protected:
    // Read from a killed enemy while it still lies on the desk.
    struct Remains {
        int cell = -1;
        const ToxicTrapCardConfig* trap = nullptr;
        const BaseCardConfig* drop = nullptr;
        bool isDropClosed = false;
    };

    CombatRule(CardDestructionService& cardDestructionService, TurnEndService& turnEndService,
               CameraEffectsService& cameraEffects, CardsFieldHolder& cardsFieldHolder,
               SpawnCardAfterDeathService& cardAfterDeathSpawner);

    Remains ReadRemains(const EnemyCard& enemy) const;
    // Once the enemy's cell is free: the trap springs and goes, then the drop is dealt.
    Task<> LeaveRemains(Remains remains);

    CardDestructionService& _cardDestructionService;
    TurnEndService& _turnEndService;
    CameraEffectsService& _cameraEffects;
    CardsFieldHolder& _cardsFieldHolder;
    SpawnCardAfterDeathService& _cardAfterDeathSpawner;
};

class EnemyHeroResolver : public BaseInteractablePairResolver<EnemyCard, HeroCard>, private CombatRule {
public:
    EnemyHeroResolver(CardOpenService& cardOpenService, CardDestructionService& cardDestructionService,
                      TurnEndService& turnEndService, EnemiesHitService& enemiesHitService,
                      CameraEffectsService& cameraEffects, CardsFieldHolder& cardsFieldHolder,
                      SpawnCardAfterDeathService& cardAfterDeathSpawner);

private:
    ResolveResult IsPossible(const EnemyCard& enemy, const HeroCard& hero) const override;
    Task<> Resolve(EnemyCard& enemy, HeroCard& hero) override;

    Task<> Reveal(Ref<EnemyCard> enemy);
    Task<> Strike(Ref<EnemyCard> enemy, HeroCard& hero);

    CardOpenService& _cardOpenService;
    EnemiesHitService& _enemiesHitService;
};

class WeaponEnemyResolver : public BaseInteractablePairResolver<WeaponCard, EnemyCard>, private CombatRule {
public:
    WeaponEnemyResolver(CardDestructionService& cardDestructionService, TurnEndService& turnEndService,
                        CameraEffectsService& cameraEffects, CardsFieldHolder& cardsFieldHolder,
                        SpawnCardAfterDeathService& cardAfterDeathSpawner,
                        CardDragAndDropService& cardDragAndDropService);

private:
    ResolveResult IsPossible(const WeaponCard& weapon, const EnemyCard& enemy) const override;
    Task<> Resolve(WeaponCard& weapon, EnemyCard& enemy) override { return Strike(weapon, enemy); }

    Task<> Strike(Ref<WeaponCard> weapon, Ref<EnemyCard> enemy);

    CardDragAndDropService& _cardDragAndDropService;
    // The flights that follow a strike, which run side by side.
    std::vector<Task<>> _tasks;
};

} // namespace Quillmoor
