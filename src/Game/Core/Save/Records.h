// The stored forms of the saved run and of the settings. Players have these on disk: keys and order must not change.
#pragma once

#include "Game/Core/Save/FileWorkers.h"
#include "Game/Core/Save/SaveData.h"
#include "Game/Core/Settings/SettingsData.h"

#include <optional>

namespace Quillmoor {

Record ToRecord(const SaveData& data);
Record ToRecord(const SettingsData& data);

// A missing key leaves its field at zero or empty, an unknown key is ignored, and a value of the wrong type raises.
SaveData ReadSaveData(const Record& record);
// None for no record.
std::optional<SettingsData> ReadSettingsData(const Record& record);

} // namespace Quillmoor
