// Chooses and deals the card that a killed enemy leaves behind.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

struct BaseCardConfig;
struct EnemyCardConfig;
class LockedCardsService;
class DeskCardsDealer;

class SpawnCardAfterDeathService {
public:
    SpawnCardAfterDeathService(DeskCardsDealer& deskCardDealer, LockedCardsService& lockedCardsService);

    // Locked cards keep their weight but never win, so the answer may be none.
    const BaseCardConfig* ChooseCardToSpawn(const EnemyCardConfig& enemyConfig) const;
    // Deals nothing for none.
    Task<> SpawnCard(const BaseCardConfig* cardConfig, bool isCardClosed, int index);

private:
    DeskCardsDealer& _deskCardDealer;
    LockedCardsService& _lockedCardsService;
};

} // namespace Quillmoor
