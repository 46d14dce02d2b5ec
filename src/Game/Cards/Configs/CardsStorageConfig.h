// The list of all cards. A saved run names a card by its place in it, so its order must never change.
#pragma once

#include "Game/Cards/Configs/CardConfigs.h"

namespace Quillmoor {

class CardsStorageConfig final : public Asset {
public:
    void DeclareFields(Fields& fields) override { fields("cards", _cards); }

    // -1 for a card that is not listed.
    int GetCardID(const BaseCardConfig* cardConfig) const
    {
        const auto found = std::ranges::find(_cards, cardConfig);
        return found == _cards.end() ? -1 : static_cast<int>(found - _cards.begin());
    }

    // None outside the list.
    const BaseCardConfig* GetCard(int cardID) const
    {
        return cardID >= 0 && cardID < std::ssize(_cards) ? _cards[static_cast<std::size_t>(cardID)] : nullptr;
    }

private:
    std::vector<const BaseCardConfig*> _cards;
};

} // namespace Quillmoor
