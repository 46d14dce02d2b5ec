// Binds the services that last as long as the application.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

// Declares the installer with the assets it hands to the container. Forward declarations are
// enough here because the header only holds pointers and a template; the full types are needed
// where the bindings are made.
class CardsStorageConfig;
class CharacterStatsProvider;
class InventoryItemSetsProvider;
class LocationStorageConfig;
class SceneTransitionUI;
struct ApplicationConfig;
struct HeroCardConfig;
struct LockedItemsStorage;
struct SettingsConfig;

class ProjectInstaller final : public Installer {
public:
    void DeclareFields(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    // The assets are held as pointers to const and are not owned: the installer never deletes
    // them.
    const LocationStorageConfig* _locationStorage = nullptr;
    const HeroCardConfig* _heroCard = nullptr;
    const CharacterStatsProvider* _characterStatsProvider = nullptr;
    const InventoryItemSetsProvider* _inventorySetsProvider = nullptr;
    const LockedItemsStorage* _lockedItemsStorage = nullptr;
    const CardsStorageConfig* _cardsStorage = nullptr;
    const SettingsConfig* _settingsConfig = nullptr;
    const ApplicationConfig* _applicationConfig = nullptr;
    // Unlike the assets, this is a template from which the object is still to be made.
    Template<SceneTransitionUI> _sceneTransitionTemplate;
};

} // namespace Quillmoor
