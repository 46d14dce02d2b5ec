// The cards that stay out of decks and drops until they have been bought once.
#pragma once

#include "Game/Cards/Configs/CardConfigs.h"

#include <vector>

namespace Quillmoor {

struct LockedItemsStorage final : Asset {
    void DeclareFields(Fields& fields) override { fields("items", Items); }

    std::vector<const BaseCardConfig*> Items;
};

class LockedCardsService {
public:
    explicit LockedCardsService(const LockedItemsStorage& lockedItemsStorage)
        : _lockedItemsStorage(lockedItemsStorage)
    {
    }

    // Each card once. A list, so that the same run is always saved as the same text.
    const std::vector<const BaseCardConfig*>& LockedCards() const { return _lockedCards; }
    bool IsLocked(const BaseCardConfig* cardConfig) const { return std::ranges::count(_lockedCards, cardConfig) > 0; }
    void UnlockCard(const BaseCardConfig* cardConfig) { std::erase(_lockedCards, cardConfig); }

    void SetupInitial() { Setup(_lockedItemsStorage.Items); }

    void Setup(const std::vector<const BaseCardConfig*>& cards)
    {
        _lockedCards.clear();
        for (const BaseCardConfig* card : cards) {
            if (!IsLocked(card)) {
                _lockedCards.push_back(card);
            }
        }
    }

private:
    const LockedItemsStorage& _lockedItemsStorage;
    std::vector<const BaseCardConfig*> _lockedCards;
};

} // namespace Quillmoor
