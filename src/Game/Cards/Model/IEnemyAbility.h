// What an enemy can do beside striking.
#pragma once

namespace Quillmoor {

class EnemyCard;
class EnemyCardView;

enum class EnemyAbilityType { None, Toxicity };

class IEnemyAbility {
public:
    virtual ~IEnemyAbility() = default;

    virtual EnemyAbilityType AbilityType() const = 0;
    virtual int Value() const = 0;
    // Shows the ability on the card.
    virtual bool TryToUpdate(EnemyCard& enemyCard, EnemyCardView& view) = 0;
};

} // namespace Quillmoor
