// The views that write each kind of card's name and numbers.
#pragma once

#include "Game/Cards/View/BaseCardView.h"

namespace Engine {
// Gives each kind of card a view type of its own, built up in layers: outline and content at the
// base, then a name, then the numbers that the kind needs. Each layer with components of its own
// extends DeclareFields and calls the layer below. The empty classes add no behavior but stay
// distinct types, so a card model can name its view as a template argument.
struct LocalizedString;
class Text;
} // namespace Engine

namespace Quillmoor {

class TextLocalizator;

class NamedCardView : public BaseCardView {
public:
    void DeclareFields(Fields& fields) override;
    void SetName(const LocalizedString& name);

private:
    Ref<TextLocalizator> _nameTextMeshLocalizator;
};

class EmptyCardView : public NamedCardView {};
class NPCCardView : public NamedCardView {};
class PassageCardView : public NamedCardView {};

// Shared by the kinds that show a single number beside the name; a change here reaches all five
// classes below.
class AmountCardView : public NamedCardView {
public:
    void DeclareFields(Fields& fields) override;
    void SetAmount(int amount);

private:
    Ref<Text> _amountTextMesh;
};

class ArmorCardView : public AmountCardView {};
class DetoxCardView : public AmountCardView {};
class GoldCardView : public AmountCardView {};
class HealCardView : public AmountCardView {};
class ToxicTrapCardView : public AmountCardView {};

// A separate branch with no NamedCardView in it: code that takes a NamedCardView cannot take
// these, although SetName looks the same.
class FunctionCardView : public BaseCardView {
public:
    void DeclareFields(Fields& fields) override;
    void SetName(const LocalizedString& name);

private:
    Ref<TextLocalizator> _nameText;
};

class DiscardCardView : public FunctionCardView {};
class SellCardView : public FunctionCardView {};

class WeaponCardView : public NamedCardView {
public:
    void DeclareFields(Fields& fields) override;
    void SetDamage(int damage);
    void SetDurability(int durability);

private:
    Ref<Text> _damageTextMesh;
    Ref<Text> _durabilityTextMesh;
};

class EnemyCardView : public NamedCardView {
public:
    void DeclareFields(Fields& fields) override;
    void SetDamage(int damage);
    void SetHealth(int health);
    void SetToxicity(int toxicity);

private:
    Ref<Text> _healthTextMesh;
    Ref<Text> _damageTextMesh;
    Ref<Text> _toxicityTextMesh;
};

class HeroCardView : public NamedCardView {
public:
    void DeclareFields(Fields& fields) override;
    // Forwards to the inherited SetName and does nothing else.
    void SetyName(const LocalizedString& name) { SetName(name); }
    void SetDamage(int damage);
    void SetHealth(int health, int maxHealth);
    void SetArmor(int armor);
    void SetToxicity(int value, int maxValue);

private:
    Ref<Text> _damageTextMesh;
    Ref<Text> _healthTextMesh;
    Ref<Text> _armorTextMesh;
    Ref<Text> _toxicityTextMesh;
};

} // namespace Quillmoor
