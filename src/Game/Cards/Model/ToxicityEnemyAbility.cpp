// A toxic enemy's ability.
#include "Game/Cards/Model/ToxicityEnemyAbility.h"

#include "Engine/Injection/Container.h"
#include "Game/Cards/View/CardViews.h"

namespace Quillmoor {

// Creates the ability through the container, handing it this data asset, and shows the toxicity of
// the trap's definition on the enemy's view.
std::unique_ptr<IEnemyAbility> ToxicEnemyAbilityData::CreateAbility(Container& container) const
{
    return container.Create<ToxicityEnemyAbility>(*this);
}

ToxicityEnemyAbility::ToxicityEnemyAbility(const ToxicEnemyAbilityData& data)
    : _data(data)
{
}

bool ToxicityEnemyAbility::TryToUpdate(EnemyCard&, EnemyCardView& view)
{
    view.SetToxicity(Value());
    return false;
}

} // namespace Quillmoor
