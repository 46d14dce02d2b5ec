// The rules of fighting.
#include "Game/Adventure/Resolver/Resolvers/CombatResolvers.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Adventure/Services/EnemiesHitService.h"
#include "Game/Adventure/Services/SpawnCardAfterDeathService.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Cards/Model/ToxicityEnemyAbility.h"
#include "Game/Utils/CameraEffectsService.h"

#include <optional>
#include <utility>

namespace Quillmoor {

namespace {

// Plays the hero's punch and the weapon's thrust at an enemy, and deals what a killed one leaves.
// Both build a sequence whose callback does the damage, wait for it to end and then look at the
// enemy's health. If that is empty, ReadRemains notes the cell, trap and drop, the card is
// destroyed, and LeaveRemains fills the cell. This order matters, because the cell is found by
// looking for the enemy on the desk. The turn is marked finished last, after the remains are
// dealt.
constexpr int BARE_HANDED_DAMAGE = 1;

// Two Yoyo cycles go out and back, so the attacker ends the swing where the tween began.
constexpr TweenSettings SWING{.duration = 0.15f, .ease = Ease::InBack, .cycles = 2, .cycleMode = CycleMode::Yoyo};
constexpr float SWING_ANGLE = 15;
// How far before the enemy a weapon starts, and how far it is drawn back.
constexpr float WEAPON_DISTANCE = 3;
constexpr float WEAPON_BACKSWING = 3.75f;

constexpr float FLINCH_DISTANCE = 0.5f;
constexpr float FLINCH_ANGLE = 15;
constexpr float FLINCH_DURATION = 0.5f;
constexpr float FLINCH_FREQUENCY = 3;

constexpr float FLASH_DURATION = 0.5f;

// After the swing the blow lands, and the enemy flinches away from it.
Sequence ChainBlow(const Sequence& swing, EnemyCard& enemy, int damage, Vec3 direction, float flinchAngle)
{
    // The callback runs after this function has returned, so it captures a Ref and a copy of the
    // damage instead of the parameters. Chain starts the flinch after the damage, and Group runs
    // its two shakes together.
    return swing.ChainCallback([target = Ref(enemy), damage] { target->TakeDamage(damage); })
        .Chain(Tweens::ShakeLocalPosition(enemy, {direction * FLINCH_DISTANCE, FLINCH_DURATION, FLINCH_FREQUENCY}))
        .Group(Tweens::ShakeLocalRotation(enemy, {UP * flinchAngle, FLINCH_DURATION, FLINCH_FREQUENCY}));
}

Sequence Punch(HeroCard& hero, EnemyCard& enemy)
{
    const Vec3 direction = FlatDirection(hero.Object().Position(), enemy.Object().Position());
    // The hero turns on the spot and back; unlike the weapon, it does not travel to the enemy.
    const Sequence swing = Sequence::Create().Group(Tweens::Rotation(hero, Euler(0, SWING_ANGLE, 0), SWING));
    return ChainBlow(swing, enemy, BARE_HANDED_DAMAGE, direction, FLINCH_ANGLE);
}

Sequence Thrust(WeaponCard& weapon, EnemyCard& enemy)
{
    // Both positions are read before the tweens exist, so direction and flinch side come from
    // where the weapon was before the swing.
    const Vec3 from = weapon.Object().Position();
    const Vec3 target = enemy.Object().Position();
    const Vec3 direction = FlatDirection(from, target);
    const Sequence swing = Sequence::Create();
    // Takes the duration of SWING but not its cycles: the weapon turns to the face-up pose and
    // does not swing back out of it.
    swing.Group(Tweens::Rotation(weapon, BaseCard::OpenCardRotation(), {SWING.duration}));
    // The start is given as well as the end, so the weapon swings close to the enemy, however far
    // away it was. With the enemy at x = 10 and the weapon coming from x = 4, it goes from 7 to
    // 6.25 and back to 7.
    swing.Group(
        Tweens::Position(weapon, target - direction * WEAPON_DISTANCE, target - direction * WEAPON_BACKSWING, SWING));
    // The sign makes the enemy turn according to the side the weapon came from: from x = 5 against
    // an enemy at x = 2 the angle is -15, and from an equal or smaller x it is 15.
    return ChainBlow(swing, enemy, weapon.Damage(), direction, from.x > target.x ? -FLINCH_ANGLE : FLINCH_ANGLE);
}

} // namespace

CombatRule::CombatRule(CardDestructionService& cardDestructionService, TurnEndService& turnEndService,
                       CameraEffectsService& cameraEffects, CardsFieldHolder& cardsFieldHolder,
                       SpawnCardAfterDeathService& cardAfterDeathSpawner)
    : _cardDestructionService(cardDestructionService)
    , _turnEndService(turnEndService)
    , _cameraEffects(cameraEffects)
    , _cardsFieldHolder(cardsFieldHolder)
    , _cardAfterDeathSpawner(cardAfterDeathSpawner)
{
}

CombatRule::Remains CombatRule::ReadRemains(const EnemyCard& enemy) const
{
    // The drop is chosen once, here, and LeaveRemains deals this very choice later.
    Remains remains{
        .drop = _cardAfterDeathSpawner.ChooseCardToSpawn(enemy.EnemyConfig()),
        .isDropClosed = enemy.EnemyConfig().IsCardsAfterDeathClosed,
    };
    // The cell comes back through the second argument. Trap and drop both go there, so this has to
    // run before the enemy is destroyed.
    _cardsFieldHolder.CurrentField().Desk->Container().ContainsCard(&enemy, remains.cell);
    if (enemy.HasAbility(EnemyAbilityType::Toxicity)) {
        // The cast to a reference throws std::bad_cast if an ability that reports Toxicity is of
        // another class. The pointer is used after the enemy is destroyed, so the config must
        // outlive the card.
        remains.trap = &dynamic_cast<const ToxicityEnemyAbility&>(*enemy.Ability()).ToxiTrapCardConfig();
    }
    return remains;
}

// Takes the remains by value, so the coroutine has its own copy across its awaits. Without a trap,
// it goes straight to the drop.
Task<> CombatRule::LeaveRemains(Remains remains)
{
    if (remains.trap) {
        // The false stands where the drop passes isDropClosed, so the trap is dealt face up.
        co_await _cardAfterDeathSpawner.SpawnCard(remains.trap, false, remains.cell);
        const Ref<BaseCard> trap = _cardsFieldHolder.CurrentField().Desk->Container().GetCard(remains.cell);
        HeroCard& hero = _cardsFieldHolder.Hero();
        trap->TriggerActiveInteraction(hero);
        hero.IncreaseToxicity(remains.trap->Toxicity);
        _cameraEffects.PlayToxic(FLASH_DURATION).Forget();
        // Awaited, because the drop goes into the same cell and the trap has to be out of it
        // first.
        co_await _cardDestructionService.DestroyCardAfter(trap, remains.trap->DestroyDelay);
    }
    co_await _cardAfterDeathSpawner.SpawnCard(remains.drop, remains.isDropClosed, remains.cell);
}

EnemyHeroResolver::EnemyHeroResolver(CardOpenService& cardOpenService, CardDestructionService& cardDestructionService,
                                     TurnEndService& turnEndService, EnemiesHitService& enemiesHitService,
                                     CameraEffectsService& cameraEffects, CardsFieldHolder& cardsFieldHolder,
                                     SpawnCardAfterDeathService& cardAfterDeathSpawner)
    : CombatRule(cardDestructionService, turnEndService, cameraEffects, cardsFieldHolder, cardAfterDeathSpawner)
    , _cardOpenService(cardOpenService)
    , _enemiesHitService(enemiesHitService)
{
}

ResolveResult EnemyHeroResolver::IsPossible(const EnemyCard& enemy, const HeroCard&) const
{
    // Face-down and face-up enemies are both accepted; Resolve tells them apart.
    return enemy.Holder() == CardHolder::Desk ? ResolveResult::Ok : ResolveResult::Fail;
}

Task<> EnemyHeroResolver::Resolve(EnemyCard& enemy, HeroCard& hero)
{
    if (enemy.IsOpen()) {
        co_await Strike(enemy, hero);
    } else {
        co_await Reveal(enemy);
    }
    // A reveal costs the turn just as a strike does.
    _turnEndService.MarkTurnFinished();
}

// The whole group comes up, and is too surprised to strike this turn.
Task<> EnemyHeroResolver::Reveal(Ref<EnemyCard> enemy)
{
    // The chosen enemy is opened before its neighbours, and what each call opened is excluded as
    // soon as that call is done.
    _enemiesHitService.AddExclusionCard(co_await _cardOpenService.OpenCard(enemy));
    _enemiesHitService.AddExclusionCards(co_await _cardOpenService.OpenNeighbourEnemiesCards(*enemy));
}

Task<> EnemyHeroResolver::Strike(Ref<EnemyCard> enemy, HeroCard& hero)
{
    hero.TriggerActiveInteraction(*enemy);
    co_await Punch(hero, *enemy);
    // The damage was dealt inside the awaited sequence, so the health is up to date here. An enemy
    // that survives needs nothing more.
    if (enemy->Health().IsEmpty()) {
        const Remains remains = ReadRemains(*enemy);
        co_await _cardDestructionService.DestroyCard(*enemy);
        co_await LeaveRemains(remains);
    }
}

WeaponEnemyResolver::WeaponEnemyResolver(CardDestructionService& cardDestructionService, TurnEndService& turnEndService,
                                         CameraEffectsService& cameraEffects, CardsFieldHolder& cardsFieldHolder,
                                         SpawnCardAfterDeathService& cardAfterDeathSpawner,
                                         CardDragAndDropService& cardDragAndDropService)
    : CombatRule(cardDestructionService, turnEndService, cameraEffects, cardsFieldHolder, cardAfterDeathSpawner)
    , _cardDragAndDropService(cardDragAndDropService)
{
}

ResolveResult WeaponEnemyResolver::IsPossible(const WeaponCard& weapon, const EnemyCard& enemy) const
{
    // A face-down enemy cannot be struck with a weapon; the hero has to reveal it first.
    return weapon.Holder() == CardHolder::Hand && enemy.IsOpen() ? ResolveResult::Ok : ResolveResult::Fail;
}

Task<> WeaponEnemyResolver::Strike(Ref<WeaponCard> weapon, Ref<EnemyCard> enemy)
{
    const bool endsTurn = !weapon->NoDamageBack(); // This strike may be the weapon's last.
    weapon->TriggerActiveInteraction(*enemy);
    co_await Thrust(*weapon, *enemy);

    // Each strike costs one point, whether or not it kills. At 1 the weapon drops to 0 and is
    // destroyed; at 2 it is left with 1 and the drag is released.
    weapon->DecreaseDurability(1);
    _tasks.push_back(weapon->Durability().IsEmpty() ? _cardDestructionService.DestroyCard(*weapon)
                                                    : _cardDragAndDropService.ReleaseAndResetCards());
    // Stays empty unless the enemy died, and so carries the kill past the wait below.
    std::optional<Remains> remains;
    if (enemy->Health().IsEmpty()) {
        remains = ReadRemains(*enemy);
        _tasks.push_back(_cardDestructionService.DestroyCard(*enemy));
    }
    // The exchange empties the member before the wait begins, so a later strike starts with a list
    // of its own.
    co_await WhenAll(std::exchange(_tasks, {}));

    // The enemy's flight is over by now, so its cell can be filled.
    if (remains) {
        co_await LeaveRemains(*remains);
    }
    // A weapon with NoDamageBack leaves the turn unfinished, even when it kills.
    if (endsTurn) {
        _turnEndService.MarkTurnFinished();
    }
}

} // namespace Quillmoor
