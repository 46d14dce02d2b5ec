// The player's settings.
#pragma once

#include <string>

namespace Quillmoor {

// A plain record, compared field by field; DisplayMode holds the enumerator's number and Lang the
// code of a locale.
struct SettingsData {
    int Width = 0;
    int Height = 0;
    int DisplayMode = 0;
    int MaxFPS = 0;
    bool VSync = false;
    float SoundVolume = 0;
    float MusicVolume = 0;
    float DialoguesVolume = 0;
    float NarratorVolume = 0;
    std::string Lang;

    bool operator==(const SettingsData&) const = default;
};

} // namespace Quillmoor
