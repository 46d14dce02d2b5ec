// The carried cards and the start sets.
#include "Game/Core/Economy/Inventory.h"

#include "Engine/Core/Random.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Utils/Clamped.h"

namespace Quillmoor {

// Reads carried items from content, checks them, and draws the cards with which a chapter starts.
void ReadField(const FieldValue& value, InventoryItem& field)
{
    const BaseCardConfig* cardConfig = nullptr;
    // Optional, so that a durability of 0 that was written down still differs from none given.
    std::optional<int> durability;
    Fields fields(value);
    fields("cardConfig", cardConfig);
    fields("durability", durability);
    fields.RefuseUnknownKeys();

    if (!cardConfig->CanBeCarried()) {
        fields.Fail("cardConfig", "this card cannot be carried");
    }
    if (durability && !dynamic_cast<const WeaponCardConfig*>(cardConfig)) {
        fields.Fail("durability", "only a weapon wears out");
    }
    // Tests whether a durability is present, not its value. A weapon without one becomes a plain
    // item that holds only the config.
    field = durability ? std::make_shared<WeaponCardInventoryItem>(cardConfig, *durability)
                       : std::make_shared<CardInventoryItem>(cardConfig);
}

void StartCardsGroup::DeclareFields(Fields& fields)
{
    fields("count", Count);
    fields("cards", Cards);
}

void ChapterCardGroups::DeclareFields(Fields& fields)
{
    fields("groups", Groups);
}

void InventoryItemSetsProvider::DeclareFields(Fields& fields)
{
    fields("initialMoney", InitialMoney);
    fields("startItems", _startItems);
}

std::vector<InventoryItem> InventoryItemSetsProvider::GetStartCards(int chapter) const
{
    std::vector<InventoryItem> items;
    // Without any sets there is no entry to choose for the chapter, so the result is empty.
    if (_startItems.empty()) {
        return items;
    }
    for (const StartCardsGroup& group : ClampedAt(_startItems, chapter).Groups) {
        // A group with Count 3 and two cards makes three draws, so at least one card repeats. The
        // check for an empty group keeps Pick from being asked to choose from nothing.
        for (int i = 0; i < group.Count && !group.Cards.empty(); ++i) {
            items.push_back(Random::Pick(group.Cards));
        }
    }
    return items;
}

} // namespace Quillmoor
