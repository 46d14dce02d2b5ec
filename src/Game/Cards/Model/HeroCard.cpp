// The hero's card.
#include "Game/Cards/Model/HeroCard.h"

#include "Game/Audio/DialogueVoiceConfig.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"
#include "Game/Utils/SaturatingMath.h"

#include <limits>

namespace Quillmoor {

// Keeps the hero's health, armor and toxicity and repeats each change on the view and the figure.
// Setup brings the name and strike from the definition, while the three stats come separately
// through SetupStats, and GetCurrentStats returns them in the same form. Toxicity also drives a
// mark that delays its damage by one check.
void HeroCard::DeclareFields(Fields& fields)
{
    SpeakingCardKind::DeclareFields(fields);
    // The base call above reads the figure as optional, so it must run first. The hero insists on
    // one because ShowHealthFactor and ShowCondition use it without a null check.
    if (!_characterController) {
        fields.Fail("characterController", "the hero needs a figure");
    }
}

BaseCard& HeroCard::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    BaseCard::Setup(config, isOpen, cardHolder);
    _heroConfig = AcceptConfig<HeroCardConfig>();
    _view->SetyName(_heroConfig->CardName);
    _view->SetDamage(_heroConfig->Damage);
    return *this;
}

const DialogueVoiceConfig* HeroCard::VoiceConfig() const
{
    return _heroConfig->VoiceConfig;
}

void HeroCard::SetupStats(const CharacterStatsData& data)
{
    _health = CumulativePropertyInt(data.Health.Max, data.Health.Current);
    // The largest int as maximum means that armor has no practical cap, so the stats carry just
    // its current value.
    _armor = CumulativePropertyInt(std::numeric_limits<int>::max(), data.Armor);
    _toxicity = CumulativePropertyInt(data.Toxicity.Max, data.Toxicity.Current);
    ShowHealth();
    _view->SetArmor(_armor.Value());
    ShowToxicity();
    ShowHealthFactor();
}

CharacterStatsData HeroCard::GetCurrentStats() const
{
    return {
        .Health = CharacterStatValue(_health.MaxValue(), _health.Value()),
        .Armor = _armor.Value(),
        .Toxicity = CharacterStatValue(_toxicity.MaxValue(), _toxicity.Value()),
    };
}

void HeroCard::ReplaceArmor(int armorAmount)
{
    _armor.SetValue(armorAmount);
    _view->SetArmor(_armor.Value());
}

void HeroCard::Heal(int healAmount)
{
    _health.Increase(healAmount);
    ShowHealth();
    ShowCondition();
}

void HeroCard::TakeDamage(int damage, DamageType damageType)
{
    int absorbed = 0;
    if (damageType == DamageType::Physical) {
        absorbed = std::max(_armor.Value(), 0); // A saved run may hold any number.
        // Takes off the whole damage and lets the clamp stop at 0; the absorbed part was noted
        // beforehand because the old armor value is lost here.
        _armor.Decrease(damage);
        _view->SetArmor(_armor.Value());
    }
    // With armor 3, a physical hit of 5 absorbs 3, leaves armor 0 and costs 2 health. A permanent
    // hit of 5 absorbs 0 and costs 5. If armor covers the whole hit, health is not touched.
    if (damage > absorbed) {
        _health.Decrease(SaturatingSubtract(damage, absorbed));
        ShowHealth();
    }
    ShowCondition();
}

void HeroCard::IncreaseToxicity(int amount)
{
    _toxicity.Increase(amount);
    ShowToxicity();
}

void HeroCard::ApplyDetox(int detoxAmount)
{
    _toxicity.Decrease(detoxAmount);
    ShowToxicity();
    // Dropping below full clears the mark, so if toxicity fills up again, the next check is once
    // more a warning without damage.
    if (!_toxicity.IsFull()) {
        _isToxicationMakeDamage = false;
    }
}

bool HeroCard::CheckIfToxicationMakeDamage()
{
    // Read before the mark is set, so the check that sets it still returns false.
    const bool wasMarked = _isToxicationMakeDamage;
    if (_toxicity.IsFull()) {
        _isToxicationMakeDamage = true;
    }
    return wasMarked;
}

void HeroCard::ShowHealth() const
{
    _view->SetHealth(_health.Value(), _health.MaxValue());
}

void HeroCard::ShowToxicity() const
{
    _view->SetToxicity(_toxicity.Value(), _toxicity.MaxValue());
}

void HeroCard::ShowHealthFactor() const
{
    // Exactly half counts as low: 5 of 10 gives 0.5 and passes false, 6 of 10 passes true.
    _characterController->SetHealthFactor(_health.Factor() > 0.5f);
}

void HeroCard::ShowCondition() const
{
    ShowHealthFactor();
    _characterController->ToggleOnAlive(!_health.IsEmpty());
}

} // namespace Quillmoor
