// The run.
#include "Game/Core/SessionService.h"

#include "Engine/Platform/Device.h"
#include "Game/Core/Economy/CardsToInventoryItemsConverter.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/LocationGenerator.h"
#include "Game/Core/Save/CardsToSaveDataConverter.h"

namespace Quillmoor {

// Holds the run's position on the map and moves the run between scenes, while the hero, hand,
// locked cards, gold and flags live in the services passed in. Starting, loading and finishing a
// scene follow one pattern: write the new state first, then fire _stateFinished, so that listeners
// find it complete. GetSaveData and LoadGame are the two directions of one record. The services
// are held by reference and must outlive this object.
SessionService::SessionService(const LocationGenerator& locationGenerator, InventoryService& inventoryService,
                               const InventoryItemSetsProvider& inventorySetsProvider,
                               const CardsToInventoryItemsConverter& cardstoInventoryItemsConverter, Wallet& wallet,
                               const CharacterStatsProvider& characterStatsProvider, CharacterStats& characterStats,
                               LockedCardsService& lockedCardsService,
                               const CardsToSaveDataConverter& cardsToSaveDataConverter,
                               DynamicDataService& dynamicDataService, const IDevice& device)
    : _locationGenerator(locationGenerator)
    , _inventoryService(inventoryService)
    , _inventorySetsProvider(inventorySetsProvider)
    , _cardstoInventoryItemsConverter(cardstoInventoryItemsConverter)
    , _wallet(wallet)
    , _characterStatsProvider(characterStatsProvider)
    , _characterStats(characterStats)
    , _lockedCardsService(lockedCardsService)
    , _cardsToSaveDataConverter(cardsToSaveDataConverter)
    , _dynamicDataService(dynamicDataService)
    , _device(device)
{
}

void SessionService::StartNewGame()
{
    _sessionNavigator.SetupData(_locationGenerator.Generate(0));
    _characterStats.SetStats(_characterStatsProvider.GetInitialData());
    // The navigator must be set up before this line, because its location index chooses the start
    // cards.
    _inventoryService.SetCards(_inventorySetsProvider.GetStartCards(_sessionNavigator.LocationIndex()));
    _lockedCardsService.SetupInitial();
    _wallet.SetAmount(_inventorySetsProvider.InitialMoney);
    _dynamicDataService.Clear();
    _stateFinished.Fire();
}

// Changes nothing and names the first fault found. LoadGame makes none of these checks itself, so
// a record should pass here before it is loaded.
std::optional<std::string> SessionService::FindFault(const SaveData& saveData) const
{
    if (!_locationGenerator.Fits(saveData.Map)) {
        return "its map position does not fit the chapter's layout";
    }
    // Both values must be at least 1: a record with 0 of 10 health is refused, one with 1 of 10
    // passes.
    if (saveData.CharacterStats.Health.Current < 1 || saveData.CharacterStats.Health.Max < 1) {
        return "its hero has no health";
    }
    // Counts the cards after conversion, because the converted list is what LoadGame puts into the
    // hand. A hand of exactly Capacity cards still passes.
    if (std::ssize(_cardsToSaveDataConverter.ConvertToCardItems(saveData.Inventory.Items)) >
        InventoryService::Capacity) {
        return "it carries more cards than the hand holds";
    }
    return std::nullopt;
}

void SessionService::LoadGame(const SaveData& saveData)
{
    _sessionNavigator.SetupData(saveData.Map);
    _characterStats.SetStats(saveData.CharacterStats);
    _inventoryService.SetCards(_cardsToSaveDataConverter.ConvertToCardItems(saveData.Inventory.Items));
    _lockedCardsService.Setup(_cardsToSaveDataConverter.ConvertToCardConfigs(saveData.LockedCards.Cards));
    _wallet.SetAmount(saveData.Money);
    _dynamicDataService.SetupSaveData(saveData.Dynamic);
    // Fired last, since a listener may read or save the run during this call.
    _stateFinished.Fire();
}

// Gathers the record from the live services on each call. Whatever is added here needs its
// counterpart in LoadGame, or it is lost on loading.
SaveData SessionService::GetSaveData() const
{
    SaveData data{
        .Version = _device.Version(),
        .Map = _sessionNavigator.Data(),
        .CharacterStats = _characterStats.GetStatsData(),
        .Money = _wallet.Gold().Value(),
        .Dynamic = _dynamicDataService.GetSaveData(),
    };
    for (const InventoryItem& item : _inventoryService.Cards()) {
        data.Inventory.Items.push_back(_cardsToSaveDataConverter.ConvertFromCardItem(*item));
    }
    for (const BaseCardConfig* card : _lockedCardsService.LockedCards()) {
        data.LockedCards.Cards.push_back(_cardsToSaveDataConverter.ConvertFromCardConfig(card));
    }
    return data;
}

void SessionService::FinishMapState(const BaseLocationPointConfig* pointConfig)
{
    // Stored before firing, so that listeners can already read the chosen point through
    // CurrentPointConfig. Only the pointer is kept; the configuration must stay alive elsewhere.
    _currentPointConfig = pointConfig;
    _stateFinished.Fire();
}

void SessionService::FinishAdventureStateSucces(const std::vector<Ref<BaseCard>>& handCards,
                                                const CharacterStatsData& statsData)
{
    // The hand as it stands at the end of the stage replaces the whole inventory, so cards that
    // are no longer in it are gone from the run.
    _inventoryService.SetCards(_cardstoInventoryItemsConverter.ConvertToItems(handCards));
    _characterStats.SetStats(statsData);
    _stateFinished.Fire();
}

void SessionService::FinishAdventureStateFailed()
{
    // Read before SetupData replaces the navigator's data; the same number then selects the cards,
    // the map and the hero's stats.
    const int chapter = _sessionNavigator.LocationIndex();
    _inventoryService.SetCards(_inventorySetsProvider.GetStartCards(chapter));
    _sessionNavigator.SetupData(_locationGenerator.Generate(chapter));
    _characterStats.SetStats(_characterStatsProvider.GetData(chapter));
    _stateFinished.Fire();
}

// Replaces only the map data and fires nothing, so the hand, stats and gold carry over. From
// chapter 0 it generates chapter 1, and the saturating sum keeps the highest index from
// overflowing.
void SessionService::ToNextLocation()
{
    _sessionNavigator.SetupData(_locationGenerator.Generate(SaturatingAdd(_sessionNavigator.LocationIndex(), 1)));
}

void SessionService::FinishSession()
{
    // Only notifies; the run's data stays as it was.
    _sessionFinished.Fire();
}

} // namespace Quillmoor
