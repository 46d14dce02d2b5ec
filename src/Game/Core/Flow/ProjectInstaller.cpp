// Binds the services that last as long as the application.
#include "Game/Core/Flow/ProjectInstaller.h"

#include "Game/Adventure/UI/SceneTransitionUI.h"
#include "Game/Cards/Configs/CardsStorageConfig.h"
#include "Game/Core/Economy/CardsToInventoryItemsConverter.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/Flow/ProjectStateMachine.h"
#include "Game/Core/Flow/SceneLoader.h"
#include "Game/Core/LocationGenerator.h"
#include "Game/Core/Save/CardsToSaveDataConverter.h"
#include "Game/Core/Save/SaveService.h"
#include "Game/Core/Services/AnalyticService.h"
#include "Game/Core/Services/DeviceSettingsService.h"
#include "Game/Core/Services/FacebookService.h"
#include "Game/Core/Services/LinkFollowService.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Core/Services/PrologueService.h"
#include "Game/Core/Services/WebService.h"
#include "Game/Core/SessionService.h"
#include "Game/Core/Settings/SettingsSaverLoader.h"
#include "Game/Input/InputService.h"
#include "Game/Map/Configs/LocationStorageConfig.h"

namespace Quillmoor {

// Takes the content assets named in its fields and puts them into the container, together with the
// services that work on them. The fields have to be read before InstallBindings runs, since it
// dereferences the asset pointers straight away. A class that needs one of these objects then asks
// the container for it by type.
void ProjectInstaller::DeclareFields(Fields& fields)
{
    fields("locationStorage", _locationStorage);
    fields("heroCard", _heroCard);
    fields("characterStatsProvider", _characterStatsProvider);
    fields("inventorySetsProvider", _inventorySetsProvider);
    fields("lockedItemsStorage", _lockedItemsStorage);
    fields("cardsStorage", _cardsStorage);
    fields("settingsConfig", _settingsConfig);
    fields("applicationConfig", _applicationConfig);
    fields("sceneTransitionTemplate", _sceneTransitionTemplate);
}

void ProjectInstaller::InstallBindings(Container& container)
{
    container.BindCached<ProjectStateMachineFactory>();
    container.BindCached<SceneLoader>();
    // Bound under the interface: users ask for IInputService and never name the implementation, so
    // another one can be put in by changing this line.
    container.BindCached<IInputService, DefaultInputService>();

    // Instances are passed by reference to assets that exist already. The type in angle brackets
    // is the key, so it must match what the users ask for.
    container.BindInstance<LocationStorageConfig>(*_locationStorage);
    container.BindInstance<HeroCardConfig>(*_heroCard);
    container.BindInstance<LockedItemsStorage>(*_lockedItemsStorage);
    container.BindInstance<CardsStorageConfig>(*_cardsStorage);

    container.BindCached<SessionService>();
    container.BindCached<LocationGenerator>();
    // Its constructor takes the LockedItemsStorage that is bound above; without that binding the
    // service could not be built.
    container.BindCached<LockedCardsService>();
    container.BindCached<CharacterStats>();
    container.BindInstance<CharacterStatsProvider>(*_characterStatsProvider);
    container.BindCached<Wallet>();
    // The hand's items live here between stages, so the stages must share one instance. The same
    // goes for the wallet, the stats and the flags around it.
    container.BindCached<InventoryService>();
    container.BindInstance<InventoryItemSetsProvider>(*_inventorySetsProvider);
    container.BindCached<CardsToInventoryItemsConverter>();
    container.BindCached<CardsToSaveDataConverter>();
    container.BindCached<DynamicDataService>();

    container.BindCached<FileWorkerFactory>();
    container.BindCached<SaveStorage>();
    container.BindCached<SaveService>();
    container.BindInstance<SettingsConfig>(*_settingsConfig);
    container.BindCached<SettingsService>();
    container.BindCached<SettingsSaverLoader>();

    container.BindCached<MusicService>();
    container.BindCached<PrologueService>();
    container.BindCached<LinkFollowService>();
    // The transition screen is made from a template when the lambda runs, not here. It is placed
    // under the installer's own object rather than in a scene, and gets this container for its own
    // needs. The lambda holds this and the container by reference, so both must outlive the
    // binding.
    container.BindMethod<SceneTransitionUI>([this, &container]() -> SceneTransitionUI& {
        return _sceneTransitionTemplate.Instantiate({.parent = &Object(), .container = &container});
    });
    container.BindCached<WebService>();
    container.BindCached<AnalyticService>();
    container.BindStartUp<DeviceSettingsService>();
    container.BindStartUp<FacebookService>();

    container.BindInstance<ApplicationConfig>(*_applicationConfig);
    // The two SDK interfaces are bound to implementations that log; code that uses them depends on
    // the interface alone.
    container.BindCached<IAnalyticsSdk, LoggingAnalyticsSdk>();
    container.BindCached<ISocialSdk, LoggingSocialSdk>();
}

} // namespace Quillmoor
