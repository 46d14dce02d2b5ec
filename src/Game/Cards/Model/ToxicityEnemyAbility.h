// A toxic enemy, which leaves a trap that springs on the hero when it dies.
#pragma once

#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/IEnemyAbility.h"

namespace Quillmoor {

// Splits a toxic enemy's ability into a data asset, which names the trap's definition, and a
// runtime object made from it for an enemy. The strength is read from the trap, so the enemy shows
// the same number that the trap carries.
class ToxicEnemyAbilityData : public Asset, public IEnemyAblityData {
public:
    void DeclareFields(Fields& fields) override { fields("toxicTrapCardConfig", ToxicTrapCardConfig); }
    std::unique_ptr<IEnemyAbility> CreateAbility(Container& container) const override;

    // The type is qualified because the member has the same name and hides it inside this class.
    const Quillmoor::ToxicTrapCardConfig* ToxicTrapCardConfig = nullptr;
};

class ToxicityEnemyAbility : public IEnemyAbility {
public:
    explicit ToxicityEnemyAbility(const ToxicEnemyAbilityData& data);

    EnemyAbilityType AbilityType() const override { return EnemyAbilityType::Toxicity; }
    int Value() const override { return ToxiTrapCardConfig().Toxicity; }
    bool TryToUpdate(EnemyCard& enemyCard, EnemyCardView& view) override;

    // Needs the asset's trap definition to be set, as does Value().
    const ToxicTrapCardConfig& ToxiTrapCardConfig() const { return *_data.ToxicTrapCardConfig; }

private:
    // A reference, so the asset must outlive the ability.
    const ToxicEnemyAbilityData& _data;
};

} // namespace Quillmoor
