// Turns the cards in the hand into the items that are carried to the next stage.
#pragma once

#include "Game/Core/Economy/Inventory.h"

namespace Quillmoor {

class BaseCard;

class CardsToInventoryItemsConverter {
public:
    // A weapon keeps the durability it has now.
    std::vector<InventoryItem> ConvertToItems(const std::vector<Ref<BaseCard>>& cards) const;
};

} // namespace Quillmoor
