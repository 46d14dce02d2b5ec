// An enemy's card.
#include "Game/Cards/Model/EnemyCard.h"

#include "Engine/Injection/Container.h"
#include "Game/Audio/DialogueVoiceConfig.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"

namespace Quillmoor {

// Runs an enemy from its definition: Setup checks the definition's class, fills health to the
// maximum and writes the numbers to the view. InitializeComponents must come after it, since it
// reads the definition to make the ability. Each hit changes health first and then the view and
// the figure.
BaseCard& EnemyCard::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    BaseCard::Setup(config, isOpen, cardHolder);
    _enemyConfig = AcceptConfig<EnemyCardConfig>();
    _health = CumulativePropertyInt(_enemyConfig->MaxHealth);
    _view->SetName(_enemyConfig->CardName);
    _view->SetDamage(Damage());
    _view->SetHealth(_health.Value());
    return *this;
}

BaseCard& EnemyCard::InitializeComponents(Container& container)
{
    // A definition without ability data leaves the pointer null, and HasAbility then answers false
    // for every type.
    _ability = _enemyConfig->AbilityData ? _enemyConfig->AbilityData->CreateAbility(container) : nullptr;
    if (_ability) {
        _ability->TryToUpdate(*this, *_view);
    }
    return *this;
}

const DialogueVoiceConfig* EnemyCard::VoiceConfig() const
{
    return _enemyConfig->VoiceConfig;
}

int EnemyCard::Damage() const
{
    return _enemyConfig->Damage;
}

void EnemyCard::TakeDamage(int damage)
{
    _health.Decrease(damage);
    _view->SetHealth(_health.Value());
    if (_characterController) {
        _characterController->TriggerHitAnimation();
        // Evaluated after the decrease, so the hit that brings health to 0 already reports the
        // enemy as not alive.
        _characterController->ToggleOnAlive(!_health.IsEmpty());
    }
}

} // namespace Quillmoor
