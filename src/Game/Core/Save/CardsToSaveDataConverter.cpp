// Turns cards into the saved run's entries, and back.
#include "Game/Core/Save/CardsToSaveDataConverter.h"

#include "Game/Cards/Configs/CardsStorageConfig.h"

namespace Quillmoor {

// Stores a card as its number in the card storage, and looks that number up again on the way back.
// Only a weapon's entry carries more, its durability, so the run-time type of the item or entry
// decides which kind is made. The list methods pass each entry through the single ones and drop
// those that give null, so a result can be shorter than its input but keeps the order.
CardEntry CardsToSaveDataConverter::ConvertFromCardItem(const CardInventoryItem& item) const
{
    if (const auto* weapon = dynamic_cast<const WeaponCardInventoryItem*>(&item)) {
        return std::make_shared<WeaponCardSaveData>(_cardsStorageConfig.GetCardID(item.CardConfig), weapon->Durability);
    }
    return ConvertFromCardConfig(item.CardConfig);
}

CardEntry CardsToSaveDataConverter::ConvertFromCardConfig(const BaseCardConfig* cardConfig) const
{
    // No durability goes in here, even for a weapon's definition, so ConvertToCardItem would make
    // a plain item of such an entry.
    return std::make_shared<CardSaveData>(_cardsStorageConfig.GetCardID(cardConfig));
}

InventoryItem CardsToSaveDataConverter::ConvertToCardItem(const CardSaveData& entry) const
{
    const BaseCardConfig* config = ConvertToCardConfig(entry);
    if (!config || !config->CanBeCarried()) {
        return nullptr;
    }
    const auto* worn = dynamic_cast<const WeaponCardSaveData*>(&entry);
    // Both sides must be weapons. A weapon card whose entry has no durability, or a durability
    // stored with another kind of card, comes back as a plain item.
    if (worn && dynamic_cast<const WeaponCardConfig*>(config)) {
        return std::make_shared<WeaponCardInventoryItem>(config, worn->Durability);
    }
    return std::make_shared<CardInventoryItem>(config);
}

const BaseCardConfig* CardsToSaveDataConverter::ConvertToCardConfig(const CardSaveData& entry) const
{
    return _cardsStorageConfig.GetCard(entry.CardID);
}

std::vector<InventoryItem> CardsToSaveDataConverter::ConvertToCardItems(const std::vector<CardEntry>& entries) const
{
    std::vector<InventoryItem> items;
    for (const CardEntry& entry : entries) {
        if (InventoryItem item = ConvertToCardItem(*entry)) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

std::vector<const BaseCardConfig*>
CardsToSaveDataConverter::ConvertToCardConfigs(const std::vector<CardEntry>& entries) const
{
    std::vector<const BaseCardConfig*> configs;
    for (const CardEntry& entry : entries) {
        if (const BaseCardConfig* config = ConvertToCardConfig(*entry)) {
            configs.push_back(config);
        }
    }
    return configs;
}

} // namespace Quillmoor
