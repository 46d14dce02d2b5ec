// The fields of the point configurations.
#include "Game/Map/Configs/PointConfigs.h"

#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Map/Configs/DeckConfigs.h"
#include "Game/Scenario/AdventureScenario.h"

namespace Quillmoor {

// Binds the members of the point configurations to named fields. The derived points call the base
// version first, so a series of decks and a shop both take the shared field template before their
// own entries.
void BaseLocationPointConfig::DeclareFields(Fields& fields)
{
    fields("field", Field);
}

void AdventurePointConfig::DeclareFields(Fields& fields)
{
    BaseLocationPointConfig::DeclareFields(fields);
    fields("decks", _decks);
    // GetDeckConfig reads this list with a checked index, so with no decks even index 0 would
    // throw.
    if (_decks.empty()) {
        fields.Fail("decks", "a stage needs a deck");
    }
}

void ShopItemsConfig::Item::DeclareFields(Fields& fields)
{
    fields("cardConfig", CardConfig);
    fields.Required("price", Price);
    fields.Required("weight", Weight);
}

void ShopItemsConfig::DeclareFields(Fields& fields)
{
    fields("items", Items);
}

void ShopPointConfig::DeclareFields(Fields& fields)
{
    BaseLocationPointConfig::DeclareFields(fields);
    fields("itemsCount", ItemsCount);
    fields("lockedItemsCount", LockedItemsCount);
    fields("shopItemsConfig", ShopItemsConfig);
    fields.Optional("scenarioConfig", ScenarioConfig);
}

} // namespace Quillmoor
