// Brings the settings from the store at start-up, and back to it.
#pragma once

#include "Game/Core/Save/SaveStorage.h"
#include "Game/Core/Settings/SettingsService.h"

namespace Quillmoor {

class SettingsSaverLoader {
public:
    SettingsSaverLoader(SaveStorage& storage, SettingsService& settingsService)
        : _storage(storage)
        , _settingsService(settingsService)
    {
    }

    // Afterwards the store holds the settings that are in force.
    void Load()
    {
        std::optional<SettingsData> data;
        _storage.TryLoadSettingsData(data);
        _settingsService.ApplySettings(std::move(data));
        Save();
    }

    void Save() { _storage.TrySaveSettingsData(_settingsService.CurrentData()); }

private:
    SaveStorage& _storage;
    SettingsService& _settingsService;
};

} // namespace Quillmoor
