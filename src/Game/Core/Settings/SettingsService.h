// Validates, applies and updates the player's settings.
#pragma once

#include "Engine/Localization/Locale.h"
#include "Game/Core/Settings/SettingsConfig.h"
#include "Game/Core/Settings/SettingsData.h"

#include <optional>

namespace Engine {
class Localization;
}

namespace Quillmoor {

class SettingsService {
public:
    SettingsService(const SettingsConfig& config, IDisplay& display, Localization& localization);

    const SettingsData& CurrentData() const { return _currentData; }

    // The defaults take the place of a missing or invalid record.
    void ApplySettings(std::optional<SettingsData> data);
    void ApplyDefaultSettings() { ApplySettings(std::nullopt); }

    SettingsData GetDefaultData() const;
    Resolution GetStartupResolution() const;
    const Locale& GetStartupLocale() const;

    // Each selects the choice that matches the current settings, if any does.
    SettingsOptionsContainer<Resolution> GetResolutionsContainer() const;
    SettingsOptionsContainer<DisplayMode> GetDisplayModeContainer() const;
    SettingsOptionsContainer<int> GetMaxFPSContainer() const;
    SettingsOptionsContainer<Locale> GetLocalesContainer() const;

    // These take effect at once. They neither validate nor save.
    void UpdateResolution(Resolution resolution, DisplayMode displayMode);
    void UpdateMaxFPS(int fps);
    void UpdateVSync(bool vSync);
    void UpdateAudio(float sfx, float music, float dialogue, float narrator);
    void UpdateLanguage(const Locale& locale);

private:
    // One size may be listed at several refresh rates.
    struct ResolutionSettingsOptionsComparer {
        bool operator()(const SettingsOption<Resolution>& a, const SettingsOption<Resolution>& b) const
        {
            return a.Name() == b.Name();
        }
    };

    // The record must be the current one. A valid record has its volumes clamped.
    bool IsDataValid(std::optional<SettingsData>& data) const;

    void ApplyResolutionSettings(const SettingsData& data);
    void ApplyFrameRateSettings(const SettingsData& data);
    void ApplyVSyncSettings(const SettingsData& data);
    void ApplyAudioSettings(const SettingsData& data);
    void ApplyLocalizationSettings(const SettingsData& data);

    const SettingsConfig& _config;
    IDisplay& _display;
    Localization& _localization;
    SettingsData _currentData;
};

} // namespace Quillmoor
