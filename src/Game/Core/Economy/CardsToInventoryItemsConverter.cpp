// Turns the cards in the hand into carried items.
#include "Game/Core/Economy/CardsToInventoryItemsConverter.h"

#include "Game/Cards/Model/WeaponCard.h"

namespace Quillmoor {

// Makes one item per card, in the order of the hand, and leaves the cards themselves unchanged.
std::vector<InventoryItem> CardsToInventoryItemsConverter::ConvertToItems(const std::vector<Ref<BaseCard>>& cards) const
{
    std::vector<InventoryItem> items;
    for (const Ref<BaseCard>& card : cards) {
        // The cast tells weapons apart by their real type; a weapon worn down from 5 to 3 is
        // carried as 3.
        if (const auto* weapon = dynamic_cast<const WeaponCard*>(card.Get())) {
            items.push_back(std::make_shared<WeaponCardInventoryItem>(card->Config(), weapon->Durability().Value()));
        } else {
            items.push_back(std::make_shared<CardInventoryItem>(card->Config()));
        }
    }
    return items;
}

} // namespace Quillmoor
