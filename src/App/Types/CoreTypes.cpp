// The application's installer, its start-up and its configuration.
#include "App/Types/Types.h"
#include "Game/Core/ApplicationConfig.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/Flow/ProjectInstaller.h"
#include "Game/Core/Flow/ProjectStateMachine.h"
#include "Game/Core/Services/CursorService.h"
#include "Game/Core/Settings/SettingsConfig.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Game/Map/Configs/PointConfigs.h"

namespace Quillmoor {

// Adds the application's installer, start-up and cursor components, then its configuration assets,
// to the registry that AllTypes passes in. The assets fall under two key prefixes, Configs/Core
// and Configs/Game.
void AddCoreTypes(TypeRegistry& types)
{
    types.AddComponents<ProjectInstaller, CursorService, InteractableRaycaster>();
    // Registered on its own because its Setup function goes in with it, which the list form above
    // has no place for.
    types.AddComponent<ProjectBootstrap>(&ProjectBootstrap::Setup);

    types.AddAsset<ApplicationConfig>("Configs/Core/ApplicationConfig");
    types.AddAsset<CharacterStatsProvider>("Configs/Core/CharacterStatsProvider");
    types.AddAsset<InventoryItemSetsProvider>("Configs/Core/InventoryItemSetsProvider");
    types.AddAsset<LockedItemsStorage>("Configs/Core/LockedItemsStorage");
    types.AddAsset<SettingsConfig>("Configs/Core/SettingsConfig");

    // The key prefix doesn't follow the source folders: the headers of the location and point
    // configs lie under Game/Map.
    types.AddAsset<LocationStorageConfig>("Configs/Game/LocationStorageConfig");
    types.AddAsset<AdventurePointConfig>("Configs/Game/AdventurePointConfig");
    types.AddAsset<ShopPointConfig>("Configs/Game/ShopPointConfig");
    types.AddAsset<ShopItemsConfig>("Configs/Game/ShopItemsConfig");
}

} // namespace Quillmoor
