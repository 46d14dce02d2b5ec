// The enemies' strike at the end of a turn.
#include "Game/Adventure/Services/EnemiesHitService.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Utils/CameraEffectsService.h"
#include "Game/Utils/SaturatingMath.h"

#include <algorithm>

namespace Quillmoor {

namespace {

// Sums the damage of the open, unexcluded enemies on the desk and lands it on the hero as one
// blow, while the strikers wiggle together. ExecuteHit reads the exclusion list but does not empty
// it, so exclusions last until ClearExclusionCards is called.
constexpr float WIGGLE_ANGLE = 25;
// Two Yoyo cycles of 0.25 s swing out and back, so a wiggle takes 0.5 s, as long as the flash.
constexpr TweenSettings WIGGLE{.duration = 0.25f, .cycles = 2, .cycleMode = CycleMode::Yoyo};
constexpr float FLASH_DURATION = 0.5f;

} // namespace

EnemiesHitService::EnemiesHitService(CardsFieldHolder& cardsFieldHolder, CameraEffectsService& cameraEffects)
    : _cardsFieldHolder(cardsFieldHolder)
    , _cameraEffects(cameraEffects)
{
}

void EnemiesHitService::AddExclusionCards(const std::vector<Ref<BaseCard>>& cards)
{
    _exclusionCards.insert(_exclusionCards.end(), cards.begin(), cards.end());
}

Task<bool> EnemiesHitService::ExecuteHit()
{
    const Sequence wiggles = Sequence::Create();
    int damage = 0;
    EnemyCard* lastStriker = nullptr;
    for (const Ref<BaseCard>& card : _cardsFieldHolder.CurrentField().Desk->Container().GetCards()) {
        auto* enemy = dynamic_cast<EnemyCard*>(card.Get());
        if (enemy && enemy->IsOpen() && std::ranges::find(_exclusionCards, card) == _exclusionCards.end()) {
            // A plain signed sum would be undefined on overflow.
            damage = SaturatingAdd(damage, enemy->Damage());
            wiggles.Group(Tweens::Rotation(*enemy, Euler(0, WIGGLE_ANGLE, 0), WIGGLE));
            lastStriker = enemy;
        }
    }
    // Positive damage needs at least one striker, so past this check lastStriker is not null.
    if (damage <= 0) {
        co_return false;
    }

    HeroCard& hero = _cardsFieldHolder.Hero();
    lastStriker->TriggerActiveInteraction(hero);
    // The flash runs on its own; the caller waits only for the wiggles.
    _cameraEffects.PlayDamage(FLASH_DURATION).Forget();
    hero.TakeDamage(damage, DamageType::Physical);
    co_await wiggles;
    co_return true;
}

} // namespace Quillmoor
