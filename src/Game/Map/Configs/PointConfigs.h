// What waits at a map point: a series of decks, or a shop.
#pragma once

#include "Game/Common.h"

#include <vector>

namespace Quillmoor {

// Describes what a map point holds, as an abstract base with one final class for a series of decks
// and one for a shop. Code that has only a base reference asks LocationPointType() which kind it
// is, and each final class answers with a constant.
class BaseAdventurePointDeckConfig;
class BaseAdventureScenarioConfig;
class CardsField;
struct BaseCardConfig;

enum class LocationPointType { Adventure, Shop, Interest };

class BaseLocationPointConfig : public Asset {
public:
    void DeclareFields(Fields& fields) override;
    // The return type is qualified because the method shares the enum's name, and inside the class
    // the bare name would find the method.
    virtual Quillmoor::LocationPointType LocationPointType() const = 0;

    Template<CardsField> Field;
};

class AdventurePointConfig final : public BaseLocationPointConfig {
public:
    void DeclareFields(Fields& fields) override;
    Quillmoor::LocationPointType LocationPointType() const override { return LocationPointType::Adventure; }

    int DecksCount() const { return static_cast<int>(_decks.size()); }
    const BaseAdventurePointDeckConfig& GetDeckConfig(int index) const
    {
        // The index is checked by at(); a negative one becomes a huge size_t, so -1 throws just as
        // DecksCount() does.
        return *_decks.at(static_cast<std::size_t>(index));
    }

private:
    std::vector<const BaseAdventurePointDeckConfig*> _decks;
};

struct ShopItemsConfig final : Asset {
    struct Item {
        void DeclareFields(Fields& fields);

        const BaseCardConfig* CardConfig = nullptr;
        int Price = 0;
        float Weight = 0;
    };

    void DeclareFields(Fields& fields) override;

    std::vector<Item> Items;
};

class ShopPointConfig final : public BaseLocationPointConfig {
public:
    void DeclareFields(Fields& fields) override;
    Quillmoor::LocationPointType LocationPointType() const override { return LocationPointType::Shop; }

    int ItemsCount = 0;
    int LockedItemsCount = 0; // How many of the offers should be cards that are still locked.
    // Qualified because the member takes the name of its own type.
    const Quillmoor::ShopItemsConfig* ShopItemsConfig = nullptr;
    const BaseAdventureScenarioConfig* ScenarioConfig = nullptr;
};

} // namespace Quillmoor
