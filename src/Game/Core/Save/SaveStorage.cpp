// Where the run and the settings are kept.
#include "Game/Core/Save/SaveStorage.h"

#include "Engine/Core/Errors.h"
#include "Engine/Platform/Device.h"
#include "Game/Core/ApplicationConfig.h"
#include "Game/Core/Save/Records.h"

#include <nlohmann/json.hpp>

namespace Quillmoor {

// Keeps the run and the settings in the preferences store under separate keys. Each operation
// converts between the data and a record and calls the worker inside Attempt, which reports a
// failure as false. Loading clears the caller's data first, so old values do not survive a failed
// read.
SaveStorage::SaveStorage(const FileWorkerFactory& workers, const IDevice& device, const ApplicationConfig& config)
    : _slotsFileWorker(workers.GetPreferencesJsonWorker())
    , _settingsFileWorker(workers.GetPreferencesJsonWorker())
    , _saveDirectory(device.DataFolder())
    , _xorSalt(config.XorSalt)
{
}

bool SaveStorage::HasSlot(int slotIndex) const
{
    // Stays false when the lookup itself fails, so the caller is told there is no run.
    bool exists = false;
    Attempt("The saved run could not be looked for",
            [&] { exists = _slotsFileWorker->IsExist(GetSlotPath(slotIndex)); });
    return exists;
}

bool SaveStorage::TryLoadSlotData(int slotIndex, SaveData& data) const
{
    data = {};
    // The assignment comes after the whole record is converted, so a failure halfway leaves the
    // cleared value. An absent slot reads as null, which ReadSaveData refuses, so it also counts
    // as a failure.
    return Attempt("The saved run could not be read",
                   [&] { data = ReadSaveData(_slotsFileWorker->Load(GetSlotPath(slotIndex))); });
}

bool SaveStorage::TrySaveSlotData(const SaveData& data, int slotIndex)
{
    return Attempt("The run could not be saved",
                   [&] { _slotsFileWorker->Save(ToRecord(data), GetSlotPath(slotIndex)); });
}

bool SaveStorage::TryLoadSettingsData(std::optional<SettingsData>& data) const
{
    data.reset();
    return Attempt("The settings could not be read",
                   [&] { data = ReadSettingsData(_settingsFileWorker->Load(GetSettingsPath())); });
}

bool SaveStorage::TrySaveSettingsData(const SettingsData& data)
{
    return Attempt("The settings could not be saved",
                   [&] { _settingsFileWorker->Save(ToRecord(data), GetSettingsPath()); });
}

} // namespace Quillmoor
