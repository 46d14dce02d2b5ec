// The choices that the settings offer, and their defaults.
#pragma once

#include "Engine/Platform/Display.h"
#include "Game/Core/Settings/SettingsOption.h"

namespace Quillmoor {

using DisplayModeSettingsOption = SettingsOption<DisplayMode>;
using MaxFPSSettingsOption = SettingsOption<int>;

struct SettingsConfig final : Asset {
    void DeclareFields(Fields& fields) override;

    // The first of each list is the default.
    std::vector<DisplayModeSettingsOption> DisplayModes;
    std::vector<MaxFPSSettingsOption> MaxFps;
    bool VSync = true;
    float SFXVolume = 1;
    float MusicVolume = 1;
    float DialoguesVolume = 1;
    float NarratorVolume = 1;
};

} // namespace Quillmoor
