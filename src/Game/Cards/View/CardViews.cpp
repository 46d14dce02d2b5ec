// The views that write each kind of card's name and numbers.
#include "Game/Cards/View/CardViews.h"

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Text/Text.h"
#include "Game/Localization/TextLocalizator.h"

#include <fmt/format.h>

#include <string>

namespace Quillmoor {

namespace {

// Turns the numbers a card hands over into text, and binds each view's text components to named
// fields. Data runs one way: a setter formats its arguments, writes them to one component and
// keeps no copy, so the caller must call it again after each change. The setters dereference their
// components, so the fields have to be bound before the first call.
void Write(Text& text, int value)
{
    text.SetText(std::to_string(value));
}

void Write(Text& text, int value, int maxValue)
{
    // Current value first: 7 and 20 give "7/20".
    text.SetText(fmt::format("{0}/{1}", value, maxValue));
}

} // namespace

void NamedCardView::DeclareFields(Fields& fields)
{
    // The base's fields are declared first; without this call the outline and content of the card
    // would stay unbound, and Highlight or SetContent would have nothing to work on.
    BaseCardView::DeclareFields(fields);
    fields("nameTextMeshLocalizator", _nameTextMeshLocalizator);
}

void NamedCardView::SetName(const LocalizedString& name)
{
    _nameTextMeshLocalizator->SetLocalizedString(name);
}

void AmountCardView::DeclareFields(Fields& fields)
{
    NamedCardView::DeclareFields(fields);
    fields("amountTextMesh", _amountTextMesh);
}

void AmountCardView::SetAmount(int amount)
{
    Write(*_amountTextMesh, amount);
}

void FunctionCardView::DeclareFields(Fields& fields)
{
    // Goes straight to BaseCardView, so the name field here has its own key, "nameText".
    BaseCardView::DeclareFields(fields);
    fields("nameText", _nameText);
}

void FunctionCardView::SetName(const LocalizedString& name)
{
    _nameText->SetLocalizedString(name);
}

void WeaponCardView::DeclareFields(Fields& fields)
{
    NamedCardView::DeclareFields(fields);
    fields("damageTextMesh", _damageTextMesh);
    fields("durabilityTextMesh", _durabilityTextMesh);
}

void WeaponCardView::SetDamage(int damage)
{
    Write(*_damageTextMesh, damage);
}

void WeaponCardView::SetDurability(int durability)
{
    Write(*_durabilityTextMesh, durability);
}

void EnemyCardView::DeclareFields(Fields& fields)
{
    NamedCardView::DeclareFields(fields);
    fields("healthTextMesh", _healthTextMesh);
    fields("damageTextMesh", _damageTextMesh);
    fields("toxicityTextMesh", _toxicityTextMesh);
}

void EnemyCardView::SetDamage(int damage)
{
    Write(*_damageTextMesh, damage);
}

void EnemyCardView::SetHealth(int health)
{
    Write(*_healthTextMesh, health);
}

void EnemyCardView::SetToxicity(int toxicity)
{
    Write(*_toxicityTextMesh, toxicity);
}

void HeroCardView::DeclareFields(Fields& fields)
{
    NamedCardView::DeclareFields(fields);
    fields("damageTextMesh", _damageTextMesh);
    fields("healthTextMesh", _healthTextMesh);
    fields("armorTextMesh", _armorTextMesh);
    fields("toxicityTextMesh", _toxicityTextMesh);
}

void HeroCardView::SetDamage(int damage)
{
    Write(*_damageTextMesh, damage);
}

void HeroCardView::SetHealth(int health, int maxHealth)
{
    // Health and toxicity of the hero show their maximum too, while the enemy's view shows bare
    // numbers.
    Write(*_healthTextMesh, health, maxHealth);
}

void HeroCardView::SetArmor(int armor)
{
    Write(*_armorTextMesh, armor);
}

void HeroCardView::SetToxicity(int value, int maxValue)
{
    Write(*_toxicityTextMesh, value, maxValue);
}

} // namespace Quillmoor
