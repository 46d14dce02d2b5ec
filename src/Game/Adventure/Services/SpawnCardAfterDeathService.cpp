// The card that a killed enemy leaves behind.
#include "Game/Adventure/Services/SpawnCardAfterDeathService.h"

#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Utils/WeightedPick.h"

namespace Quillmoor {

// Makes a weighted choice among an enemy's possible drops and deals the chosen card. The choice
// and the dealing are separate calls, and a null from ChooseCardToSpawn can go straight into
// SpawnCard, which then completes at once.
SpawnCardAfterDeathService::SpawnCardAfterDeathService(DeskCardsDealer& deskCardDealer,
                                                       LockedCardsService& lockedCardsService)
    : _deskCardDealer(deskCardDealer)
    , _lockedCardsService(lockedCardsService)
{
}

const BaseCardConfig* SpawnCardAfterDeathService::ChooseCardToSpawn(const EnemyCardConfig& enemyConfig) const
{
    using Drop = EnemyCardConfig::CardProbability;

    std::vector<Drop> drops = enemyConfig.CardsSpawnsAfterDeath;
    if (drops.empty()) {
        return nullptr;
    }
    // The total is taken before locked drops are removed, so their share becomes the chance of no
    // card. With a locked drop of weight 3 and an unlocked one of weight 1, the unlocked one wins
    // 1 time in 4.
    const float total = TotalWeight(drops, &Drop::Weight);
    std::erase_if(drops, [this](const Drop& drop) { return _lockedCardsService.IsLocked(drop.Config); });
    const auto picked = PickByWeight(drops, &Drop::Weight, total);
    return picked == drops.end() ? nullptr : picked->Config;
}

Task<> SpawnCardAfterDeathService::SpawnCard(const BaseCardConfig* cardConfig, bool isCardClosed, int index)
{
    return cardConfig ? _deskCardDealer.DealCard(cardConfig, !isCardClosed, index) : CompletedTask();
}

} // namespace Quillmoor
