// The hero's card: health, armor and toxicity for the length of a stage.
#pragma once

#include "Game/Cards/Model/CardKind.h"
#include "Game/Cards/Model/CreatureCard.h"
#include "Game/Core/Economy/CharacterStats.h"

namespace Quillmoor {

struct HeroCardConfig;

enum class DamageType {
    Physical,  // Armor absorbs it first.
    Permanent, // It bypasses armor.
};

class HeroCard : public SpeakingCardKind<HeroCardView, CreatureCard> {
public:
    void DeclareFields(Fields& fields) override;
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;
    const DialogueVoiceConfig* VoiceConfig() const override;

    const CumulativePropertyInt& Health() const { return _health; }
    const CumulativePropertyInt& Armor() const { return _armor; }
    const CumulativePropertyInt& Toxicity() const { return _toxicity; }

    void SetupStats(const CharacterStatsData& data);
    CharacterStatsData GetCurrentStats() const;

    void ReplaceArmor(int armorAmount);
    void Heal(int healAmount);
    void TakeDamage(int damage, DamageType damageType);
    void IncreaseToxicity(int amount);
    void ApplyDetox(int detoxAmount);
    // Asked once a turn. The first turn that ends with full toxicity only sets the mark; later ones answer true.
    bool CheckIfToxicationMakeDamage();

private:
    void ShowHealth() const;
    void ShowToxicity() const;
    void ShowHealthFactor() const;
    void ShowCondition() const;

    const HeroCardConfig* _heroConfig = nullptr;
    CumulativePropertyInt _health{0};
    CumulativePropertyInt _armor{0};
    CumulativePropertyInt _toxicity{0};
    bool _isToxicationMakeDamage = false;
};

} // namespace Quillmoor
