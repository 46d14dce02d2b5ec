// The toxicity tick.
#include "Game/Adventure/Services/HeroToxicityEffectService.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Audio/SoundLibraries.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Utils/CameraEffectsService.h"

namespace Quillmoor {

namespace {

// Costs the hero one point of Permanent damage, with a sound and a flash, whenever the hero's own
// toxicity check calls for it. The damage is dealt before ApplyEffect returns and the flash is
// left to run by itself, so the returned task is already complete and holds nobody up.
constexpr int TICK_DAMAGE = 1;
constexpr float FLASH_DURATION = 0.5f;

} // namespace

HeroToxicityEffectService::HeroToxicityEffectService(CardsFieldHolder& cardsFieldHolder,
                                                     CameraEffectsService& cameraEffectsService)
    : _cardsFieldHolder(cardsFieldHolder)
    , _cameraEffectsService(cameraEffectsService)
{
}

Task<> HeroToxicityEffectService::ApplyEffect()
{
    if (HeroCard& hero = _cardsFieldHolder.Hero(); hero.CheckIfToxicationMakeDamage()) {
        PlayEffect(GameSounds().GetRandomToxicityDamage());
        hero.TakeDamage(TICK_DAMAGE, DamageType::Permanent);
        _cameraEffectsService.PlayToxicDamage(FLASH_DURATION).Forget();
    }
    return CompletedTask();
}

} // namespace Quillmoor
