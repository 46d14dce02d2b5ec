// Turns card definitions and carried items into the saved run's entries, and back.
#pragma once

#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/Save/SaveData.h"

namespace Quillmoor {

class CardsStorageConfig;

class CardsToSaveDataConverter {
public:
    explicit CardsToSaveDataConverter(const CardsStorageConfig& cardsStorageConfig)
        : _cardsStorageConfig(cardsStorageConfig)
    {
    }

    CardEntry ConvertFromCardItem(const CardInventoryItem& item) const;
    CardEntry ConvertFromCardConfig(const BaseCardConfig* cardConfig) const;

    // None for an entry that names no card, or one that cannot be carried.
    InventoryItem ConvertToCardItem(const CardSaveData& entry) const;
    // None for an entry that names no card.
    const BaseCardConfig* ConvertToCardConfig(const CardSaveData& entry) const;

    // These leave out the entries that give none.
    std::vector<InventoryItem> ConvertToCardItems(const std::vector<CardEntry>& entries) const;
    std::vector<const BaseCardConfig*> ConvertToCardConfigs(const std::vector<CardEntry>& entries) const;

private:
    const CardsStorageConfig& _cardsStorageConfig;
};

} // namespace Quillmoor
