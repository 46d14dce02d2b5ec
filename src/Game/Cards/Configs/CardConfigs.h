// Card definitions: what a card is called, what it is made from, and the numbers of its kind.
#pragma once

#include "Game/Cards/Configs/CardHintElement.h"

#include <memory>
#include <vector>

namespace Quillmoor {

class BaseCard;
class IEnemyAbility;
class DialogueVoiceConfig;

struct BaseCardConfig : Asset {
    void DeclareFields(Fields& fields) override;
    // Whether the hero can take such a card into the hand, and so from stage to stage.
    virtual bool CanBeCarried() const { return false; }

    LocalizedString CardName;
    LocalizedString CardDescription;
    std::vector<const CardHintElement*> Hints;
    Template<BaseCard> CardTemplate;
};

// The kinds that are nothing but one number.
struct AmountCardConfig : BaseCardConfig {
    void DeclareFields(Fields& fields) override;

    int Amount = 0;
};

struct ArmorCardConfig final : AmountCardConfig {
    bool CanBeCarried() const override { return true; }
};

struct DetoxCardConfig final : AmountCardConfig {
    bool CanBeCarried() const override { return true; }
};

struct HealCardConfig final : AmountCardConfig {
    bool CanBeCarried() const override { return true; }
};

struct GoldCardConfig final : AmountCardConfig {};

struct EmptyCardConfig final : BaseCardConfig {
    void DeclareFields(Fields& fields) override;

    float DestroyDelay = 0;
};

struct ToxicTrapCardConfig final : BaseCardConfig {
    void DeclareFields(Fields& fields) override;

    int Toxicity = 0;
    float DestroyDelay = 0;
};

struct WeaponCardConfig final : BaseCardConfig {
    void DeclareFields(Fields& fields) override;
    bool CanBeCarried() const override { return true; }

    int Damage = 0;
    int Durability = 0;
    bool NoDamageBack = false; // A strike with it does not end the turn.
};

struct HeroCardConfig final : BaseCardConfig {
    void DeclareFields(Fields& fields) override;

    int Damage = 0; // Only shown.
    const DialogueVoiceConfig* VoiceConfig = nullptr;
};

class IEnemyAblityData {
public:
    virtual ~IEnemyAblityData() = default;
    virtual std::unique_ptr<IEnemyAbility> CreateAbility(Container& container) const = 0;
};

struct EnemyCardConfig final : BaseCardConfig {
    struct CardProbability {
        void DeclareFields(Fields& fields);

        const BaseCardConfig* Config = nullptr;
        int Weight = 0;
    };

    void DeclareFields(Fields& fields) override;

    int Damage = 0;
    int MaxHealth = 0;
    int Toxicity = 0; // No rule reads it: a toxic enemy poisons through its ability.
    const DialogueVoiceConfig* VoiceConfig = nullptr;
    const IEnemyAblityData* AbilityData = nullptr;
    bool IsCardsAfterDeathClosed = false;
    std::vector<CardProbability> CardsSpawnsAfterDeath;
};

struct NPCCardConfig final : BaseCardConfig {
    void DeclareFields(Fields& fields) override;

    const DialogueVoiceConfig* VoiceConfig = nullptr;
};

struct PassageCardConfig final : BaseCardConfig {};

struct DiscardCardConfig final : BaseCardConfig {};

} // namespace Quillmoor
