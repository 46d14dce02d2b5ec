// A weapon's card.
#include "Game/Cards/Model/WeaponCard.h"

#include "Game/Cards/Configs/CardConfigs.h"

namespace Quillmoor {

// Fills a weapon's card from its config and keeps the view's numbers in step with the model. Setup
// runs first, because Damage and NoDamageBack read through the config pointer it sets.
BaseCard& WeaponCard::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    BaseCard::Setup(config, isOpen, cardHolder);
    _weaponConfig = AcceptConfig<WeaponCardConfig>();
    _view->SetName(_weaponConfig->CardName);
    _view->SetDamage(Damage());
    SetDurability(_weaponConfig->Durability);
    return *this;
}

int WeaponCard::Damage() const
{
    return _weaponConfig->Damage;
}

bool WeaponCard::NoDamageBack() const
{
    return _weaponConfig->NoDamageBack;
}

void WeaponCard::SetDurability(int durability)
{
    _durability = CumulativePropertyInt(durability);
    _view->SetDurability(_durability.Value());
}

void WeaponCard::DecreaseDurability(int value)
{
    // Lowers only the current value, so the view is written again from the property.
    _durability.Decrease(value);
    _view->SetDurability(_durability.Value());
}

} // namespace Quillmoor
