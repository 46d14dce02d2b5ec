// An enemy's card: its health, its strike and perhaps an ability.
#pragma once

#include "Game/Cards/Model/CardKind.h"
#include "Game/Cards/Model/CreatureCard.h"
#include "Game/Cards/Model/CumulativePropertyInt.h"
#include "Game/Cards/Model/IEnemyAbility.h"

#include <memory>

namespace Quillmoor {

// Describes an enemy as a speaking creature card that owns its health and ability but merely
// points to its definition. Setup must run before the definition is read, and InitializeComponents
// before an ability can be present.
struct EnemyCardConfig;

class EnemyCard : public SpeakingCardKind<EnemyCardView, CreatureCard> {
public:
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;
    BaseCard& InitializeComponents(Container& container) override;
    const DialogueVoiceConfig* VoiceConfig() const override;

    // Dereferences a pointer that is null until Setup has accepted a definition; Damage and
    // VoiceConfig have the same precondition.
    const EnemyCardConfig& EnemyConfig() const { return *_enemyConfig; }
    const CumulativePropertyInt& Health() const { return _health; }
    int Damage() const;
    const IEnemyAbility* Ability() const { return _ability.get(); }
    bool HasAbility(EnemyAbilityType type) const { return _ability && _ability->AbilityType() == type; }

    void TakeDamage(int damage);

private:
    const EnemyCardConfig* _enemyConfig = nullptr;
    // A placeholder that Setup replaces with full health.
    CumulativePropertyInt _health{0};
    std::unique_ptr<IEnemyAbility> _ability;
};

} // namespace Quillmoor
