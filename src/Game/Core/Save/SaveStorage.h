// Where the run and the settings are kept. A failure is logged and answered with false; only a fatal error, a fault
// of the game's own, is raised.
#pragma once

#include "Game/Core/Save/FileWorkers.h"
#include "Game/Core/Save/SaveData.h"
#include "Game/Core/Settings/SettingsData.h"

#include <filesystem>
#include <optional>

namespace Engine {
class IDevice;
}

namespace Quillmoor {

struct ApplicationConfig;

class SaveStorage {
public:
    SaveStorage(const FileWorkerFactory& workers, const IDevice& device, const ApplicationConfig& config);

    static std::string GetSlotPath(int slotIndex) { return "slot_" + std::to_string(slotIndex); }
    static std::string GetSettingsPath() { return "sett"; }

    bool HasSlot(int slotIndex) const;
    bool TryLoadSlotData(int slotIndex, SaveData& data) const;
    bool TrySaveSlotData(const SaveData& data, int slotIndex);
    // When nothing is stored, it succeeds with no record.
    bool TryLoadSettingsData(std::optional<SettingsData>& data) const;
    bool TrySaveSettingsData(const SettingsData& data);

private:
    std::unique_ptr<IFileWorker> _slotsFileWorker;
    std::unique_ptr<IFileWorker> _settingsFileWorker;

    // What the workers that write files would take. This edition uses none of them.
    std::filesystem::path _saveDirectory;
    std::string _fileName = "slot_";
    std::string _fileExtension = ".sav";
    std::string _settingsFileName = "set.cfg";
    std::string _xorSalt;
};

} // namespace Quillmoor
