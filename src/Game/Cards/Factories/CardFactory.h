// Makes cards from their definitions. The caller places them.
#pragma once

#include "Game/Cards/Model/BaseCard.h"

namespace Quillmoor {

struct CardInventoryItem;

class CardFactory {
public:
    explicit CardFactory(Container& container);

    BaseCard& Create(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder);
    // A carried weapon keeps the durability it had.
    BaseCard& CreateFromInventoryItem(const CardInventoryItem* item, bool isOpen, CardHolder cardHolder);

private:
    BaseCard& Instantiate(const BaseCardConfig& config, bool isOpen, CardHolder cardHolder);

    Container& _container;
};

} // namespace Quillmoor
