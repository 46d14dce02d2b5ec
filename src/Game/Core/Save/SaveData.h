// The saved run.
#pragma once

#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/Economy/DynamicDataService.h"
#include "Game/Core/MapData.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmoor {

// Holds the values of one saved run. Cards are kept through shared pointers to the base entry,
// because a weapon's entry has an extra field that a copy into the base type would cut off. The
// virtual destructor also makes the type polymorphic, which dynamic_cast needs to tell the two
// kinds apart.
struct CardSaveData {
    explicit CardSaveData(int cardID)
        : CardID(cardID)
    {
    }
    virtual ~CardSaveData() = default;

    int CardID; // The card's place in the card list.
};

struct WeaponCardSaveData final : CardSaveData {
    WeaponCardSaveData(int cardID, int durability)
        : CardSaveData(cardID)
        , Durability(durability)
    {
    }

    int Durability;
};

using CardEntry = std::shared_ptr<const CardSaveData>;

struct InventorySaveData {
    std::vector<CardEntry> Items;
};

struct LockedCardsSaveData {
    std::vector<CardEntry> Cards;
};

struct SaveData {
    std::string Version;
    MapData Map;
    CharacterStatsData CharacterStats;
    InventorySaveData Inventory;
    LockedCardsSaveData LockedCards;
    int Money = 0;
    DynamicSaveData Dynamic;
};

} // namespace Quillmoor
