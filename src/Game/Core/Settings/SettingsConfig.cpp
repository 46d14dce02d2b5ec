// The fields of the settings' configuration.
#include "Game/Core/Settings/SettingsConfig.h"

namespace Quillmoor {

// Binds each setting to its key and checks lists and volumes right after binding, when the value
// is there to be judged.
void SettingsConfig::DeclareFields(Fields& fields)
{
    const auto choices = [&fields](std::string_view key, auto& list) {
        fields(key, list);
        // SettingsService takes the front of each list as the default, which an empty list does
        // not have.
        if (list.empty()) {
            fields.Fail(key, "there must be a choice");
        }
    };
    const auto volume = [&fields](std::string_view key, float& value) {
        fields(key, value);
        // Clamping leaves 0.5 unchanged, so it passes; 1.5 becomes 1, differs and fails.
        if (value != Clamp01(value)) {
            fields.Fail(key, "a volume lies between 0 and 1");
        }
    };

    choices("displayModes", DisplayModes);
    choices("maxFps", MaxFps);
    fields("vSync", VSync);
    volume("sfxVolume", SFXVolume);
    volume("musicVolume", MusicVolume);
    volume("dialoguesVolume", DialoguesVolume);
    volume("narratorVolume", NarratorVolume);
}

} // namespace Quillmoor
