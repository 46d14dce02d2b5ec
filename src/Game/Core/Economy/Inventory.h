// The cards that the hero carries from stage to stage, and the sets with which a chapter starts.
#pragma once

#include "Game/Common.h"

#include <memory>
#include <vector>

namespace Quillmoor {

struct BaseCardConfig;

struct CardInventoryItem {
    explicit CardInventoryItem(const BaseCardConfig* cardConfig = nullptr)
        : CardConfig(cardConfig)
    {
    }
    virtual ~CardInventoryItem() = default;

    const BaseCardConfig* CardConfig;
};

struct WeaponCardInventoryItem final : CardInventoryItem {
    explicit WeaponCardInventoryItem(const BaseCardConfig* cardConfig = nullptr, int durability = 0)
        : CardInventoryItem(cardConfig)
        , Durability(durability)
    {
    }

    int Durability; // The uses it has left.
};

// Items never change, so lists share them.
using InventoryItem = std::shared_ptr<const CardInventoryItem>;

// In content: {cardConfig: cards/twig}, and for a worn weapon also its durability.
void ReadField(const FieldValue& value, InventoryItem& field);

class InventoryService {
public:
    // The size of the hand. The list itself does not enforce it.
    static constexpr int Capacity = 5;

    const std::vector<InventoryItem>& Cards() const { return _cards; }
    void SetCards(std::vector<InventoryItem> cards) { _cards = std::move(cards); }
    void Clear() { _cards.clear(); }

private:
    std::vector<InventoryItem> _cards;
};

struct StartCardsGroup {
    void DeclareFields(Fields& fields);

    int Count = 0; // Drawn with replacement.
    std::vector<InventoryItem> Cards;
};

struct ChapterCardGroups {
    void DeclareFields(Fields& fields);

    std::vector<StartCardsGroup> Groups;
};

class InventoryItemSetsProvider final : public Asset {
public:
    void DeclareFields(Fields& fields) override;

    // A fresh draw each time.
    std::vector<InventoryItem> GetStartCards(int chapter) const;
    const std::vector<ChapterCardGroups>& StartItems() const { return _startItems; }

    int InitialMoney = 0;

private:
    std::vector<ChapterCardGroups> _startItems;
};

} // namespace Quillmoor
