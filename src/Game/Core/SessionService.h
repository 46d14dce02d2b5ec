// The run: the hub that the menu, the map and the stage report to.
#pragma once

#include "Game/Common.h"
#include "Game/Core/MapData.h"

#include <optional>
#include <string>

namespace Engine {
class IDevice;
}

namespace Quillmoor {

class BaseCard;
class BaseLocationPointConfig;
class CardsToInventoryItemsConverter;
class CardsToSaveDataConverter;
class CharacterStats;
class CharacterStatsProvider;
class DynamicDataService;
class InventoryItemSetsProvider;
class InventoryService;
class LocationGenerator;
class LockedCardsService;
class Wallet;
struct CharacterStatsData;
struct SaveData;

class SessionService {
public:
    SessionService(const LocationGenerator& locationGenerator, InventoryService& inventoryService,
                   const InventoryItemSetsProvider& inventorySetsProvider,
                   const CardsToInventoryItemsConverter& cardstoInventoryItemsConverter, Wallet& wallet,
                   const CharacterStatsProvider& characterStatsProvider, CharacterStats& characterStats,
                   LockedCardsService& lockedCardsService, const CardsToSaveDataConverter& cardsToSaveDataConverter,
                   DynamicDataService& dynamicDataService, const IDevice& device);

    Quillmoor::SessionNavigator& SessionNavigator() { return _sessionNavigator; }
    const Quillmoor::SessionNavigator& SessionNavigator() const { return _sessionNavigator; }
    // None until the first point is reached.
    const BaseLocationPointConfig* CurrentPointConfig() const { return _currentPointConfig; }

    // The current scene is done. The application has moved on, and saved if it should, when the firing call returns.
    const Stream<>& StateFinished() const { return _stateFinished; }
    // The player leaves the run for the main menu.
    const Stream<>& SessionFinished() const { return _sessionFinished; }

    void StartNewGame();
    // Why the record cannot be played; none if it can.
    std::optional<std::string> FindFault(const SaveData& saveData) const;
    void LoadGame(const SaveData& saveData);
    SaveData GetSaveData() const;

    void FinishMapState(const BaseLocationPointConfig* pointConfig);
    void FinishAdventureStateSucces(const std::vector<Ref<BaseCard>>& handCards, const CharacterStatsData& statsData);
    // The chapter starts again on a new map. Gold, locked cards and flags stay.
    void FinishAdventureStateFailed();
    void ToNextLocation();
    void FinishSession();

private:
    const LocationGenerator& _locationGenerator;
    InventoryService& _inventoryService;
    const InventoryItemSetsProvider& _inventorySetsProvider;
    const CardsToInventoryItemsConverter& _cardstoInventoryItemsConverter;
    Wallet& _wallet;
    const CharacterStatsProvider& _characterStatsProvider;
    CharacterStats& _characterStats;
    LockedCardsService& _lockedCardsService;
    const CardsToSaveDataConverter& _cardsToSaveDataConverter;
    DynamicDataService& _dynamicDataService;
    const IDevice& _device;

    Quillmoor::SessionNavigator _sessionNavigator;
    const BaseLocationPointConfig* _currentPointConfig = nullptr;
    Subject<> _stateFinished;
    Subject<> _sessionFinished;
};

} // namespace Quillmoor
