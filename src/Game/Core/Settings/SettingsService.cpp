// Validates, applies and updates the player's settings.
#include "Game/Core/Settings/SettingsService.h"

#include "Engine/Localization/Localization.h"
#include "Game/Audio/Sounds.h"
#include "Game/Core/Settings/ResolutionExtensions.h"

#include <limits>

namespace Quillmoor {

namespace {

// Keeps the settings in force in _currentData, which the option containers read to find their
// selection. ApplySettings stores a record there, accepts it if the containers find its values
// among their choices, takes the defaults if not, and then passes everything on to the display,
// the audio and the localization. The Update methods change and apply one part without validating
// it. Nothing here writes to the store; SettingsSaverLoader does that.
template <class T, class IsCurrent>
SettingsOptionsContainer<T> GetOptionsContainer(std::vector<SettingsOption<T>> options, IsCurrent isCurrent)
{
    const auto current = std::ranges::find_if(options, isCurrent, &SettingsOption<T>::Value);
    // The index is worked out before the list is moved away. A match in third place gives 2, no
    // match gives -1, which the container reads as no selection.
    const int index = current == options.end() ? -1 : static_cast<int>(current - options.begin());
    return {std::move(options), index};
}

// Shared by the list of sizes and the startup size, so that a default chosen from offered sizes is
// also found in the list when it is loaded again.
bool IsOffered(Resolution resolution)
{
    return ResolutionExtensions::Is_16x9(resolution) || ResolutionExtensions::Is_16x10(resolution);
}

} // namespace

SettingsService::SettingsService(const SettingsConfig& config, IDisplay& display, Localization& localization)
    : _config(config)
    , _display(display)
    , _localization(localization)
{
}

void SettingsService::ApplySettings(std::optional<SettingsData> data)
{
    // The containers used by IsDataValid compare against _currentData, not against its argument.
    // Without this line they would judge the previous settings instead of the new ones.
    _currentData = data.value_or(SettingsData());
    // Assigned a second time because IsDataValid may have clamped the volumes in data after the
    // first copy.
    _currentData = IsDataValid(data) ? *data : GetDefaultData();

    ApplyResolutionSettings(_currentData);
    ApplyFrameRateSettings(_currentData);
    ApplyVSyncSettings(_currentData);
    ApplyAudioSettings(_currentData);
    ApplyLocalizationSettings(_currentData);
}

// Takes the record by non-const reference because it also repairs it: volumes out of range are
// corrected, whereas a value missing from its list rejects the whole record.
bool SettingsService::IsDataValid(std::optional<SettingsData>& data) const
{
    if (!data) {
        return false;
    }
    // Most phones offer no size at all, and must not lose their other settings for it.
    const SettingsOptionsContainer<Resolution> resolutions = GetResolutionsContainer();
    // One lost choice is enough: if the stored frame rate is no longer in the configuration, the
    // defaults replace the volumes and the language too.
    if ((!resolutions.IsEmpty() && !resolutions.HasSelection()) || !GetDisplayModeContainer().HasSelection() ||
        !GetMaxFPSContainer().HasSelection() || !GetLocalesContainer().HasSelection()) {
        return false;
    }
    for (float* volume : {&data->SoundVolume, &data->MusicVolume, &data->DialoguesVolume, &data->NarratorVolume}) {
        *volume = Clamp01(*volume);
    }
    return true;
}

// Relies on both configured lists having an entry, which SettingsConfig demands when its fields
// are declared.
SettingsData SettingsService::GetDefaultData() const
{
    const Resolution resolution = GetStartupResolution();
    return {
        .Width = resolution.width,
        .Height = resolution.height,
        .DisplayMode = static_cast<int>(_config.DisplayModes.front().Value()),
        .MaxFPS = _config.MaxFps.front().Value(),
        .VSync = _config.VSync,
        .SoundVolume = _config.SFXVolume,
        .MusicVolume = _config.MusicVolume,
        .DialoguesVolume = _config.DialoguesVolume,
        .NarratorVolume = _config.NarratorVolume,
        .Lang = GetStartupLocale().code,
    };
}

// Finds the offered size nearest to the native one, treating width and height as a point. For a
// native 2560x1600, 1920x1200 lies about 755 away and 1920x1080 about 825, so the former wins.
Resolution SettingsService::GetStartupResolution() const
{
    const std::vector<Resolution> resolutions = _display.Resolutions();
    if (resolutions.empty()) {
        return _display.CurrentResolution();
    }

    const Resolution native = _display.NativeResolution();
    // Stays the answer only if no size in the list has an offered aspect.
    Resolution nearest = resolutions.front();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Resolution resolution : resolutions) {
        const float distance =
            glm::distance(Vec2(native.width, native.height), Vec2(resolution.width, resolution.height));
        // The strict comparison keeps the first of several equally near sizes.
        if (IsOffered(resolution) && distance < bestDistance) {
            nearest = resolution;
            bestDistance = distance;
        }
    }
    return nearest;
}

const Locale& SettingsService::GetStartupLocale() const
{
    // The selectors are asked in order, and the first that yields a locale decides; a null passes
    // the question on. If none answers, the first available locale is used, so there must be at
    // least one.
    for (const Localization::StartupSelector& select : _localization.StartupSelectors()) {
        if (const Locale* locale = select()) {
            return *locale;
        }
    }
    return _localization.AvailableLocales().front();
}

SettingsOptionsContainer<Resolution> SettingsService::GetResolutionsContainer() const
{
    std::vector<SettingsOption<Resolution>> options;
    for (const Resolution resolution : _display.Resolutions()) {
        const SettingsOption option(resolution, ResolutionExtensions::ToDropdownFormat(resolution));
        // The list built so far is searched for each size, so the first of those that the comparer
        // matches is kept and the later ones are dropped.
        if (IsOffered(resolution) &&
            std::ranges::none_of(options, std::bind_front(ResolutionSettingsOptionsComparer(), option))) {
            options.push_back(option);
        }
    }
    return GetOptionsContainer(std::move(options), [this](Resolution resolution) {
        return ResolutionExtensions::IsEqualTo(resolution, {_currentData.Width, _currentData.Height});
    });
}

SettingsOptionsContainer<DisplayMode> SettingsService::GetDisplayModeContainer() const
{
    // The configured list is passed by value, so the container owns a copy and the configuration
    // stays intact.
    return GetOptionsContainer(_config.DisplayModes,
                               [this](DisplayMode mode) { return static_cast<int>(mode) == _currentData.DisplayMode; });
}

SettingsOptionsContainer<int> SettingsService::GetMaxFPSContainer() const
{
    return GetOptionsContainer(_config.MaxFps, [this](int fps) { return fps == _currentData.MaxFPS; });
}

// The locale's name becomes the label, but the selection is found by code, which is what the
// record stores.
SettingsOptionsContainer<Locale> SettingsService::GetLocalesContainer() const
{
    std::vector<SettingsOption<Locale>> options;
    for (const Locale& locale : _localization.AvailableLocales()) {
        options.emplace_back(locale, locale.name);
    }
    return GetOptionsContainer(std::move(options),
                               [this](const Locale& locale) { return locale.code == _currentData.Lang; });
}

// Size and mode change together because the display takes both in one call. If no sizes are on
// offer, the display gets the startup size, whatever was passed in.
void SettingsService::UpdateResolution(Resolution resolution, DisplayMode displayMode)
{
    _currentData.Width = resolution.width;
    _currentData.Height = resolution.height;
    _currentData.DisplayMode = static_cast<int>(displayMode);
    ApplyResolutionSettings(_currentData);
}

void SettingsService::UpdateMaxFPS(int fps)
{
    _currentData.MaxFPS = fps;
    ApplyFrameRateSettings(_currentData);
}

void SettingsService::UpdateVSync(bool vSync)
{
    _currentData.VSync = vSync;
    ApplyVSyncSettings(_currentData);
}

// Stores the volumes as given; clamping happens only when a record is loaded, so callers pass
// values from 0 to 1.
void SettingsService::UpdateAudio(float sfx, float music, float dialogue, float narrator)
{
    _currentData.SoundVolume = sfx;
    _currentData.MusicVolume = music;
    _currentData.DialoguesVolume = dialogue;
    _currentData.NarratorVolume = narrator;
    ApplyAudioSettings(_currentData);
}

void SettingsService::UpdateLanguage(const Locale& locale)
{
    _currentData.Lang = locale.code;
    ApplyLocalizationSettings(_currentData);
}

void SettingsService::ApplyResolutionSettings(const SettingsData& data)
{
    // With no sizes on offer, the stored one has not been checked against anything.
    const Resolution size =
        GetResolutionsContainer().IsEmpty() ? GetStartupResolution() : Resolution{data.Width, data.Height};
    // Only the display receives the startup size in that case; the record keeps its own width and
    // height.
    _display.SetResolution(size.width, size.height, static_cast<DisplayMode>(data.DisplayMode));
}

void SettingsService::ApplyFrameRateSettings(const SettingsData& data)
{
    _display.SetTargetFrameRate(data.MaxFPS);
}

void SettingsService::ApplyVSyncSettings(const SettingsData& data)
{
    _display.SetVSyncCount(data.VSync ? 1 : 0);
}

void SettingsService::ApplyAudioSettings(const SettingsData& data)
{
    Audio().SetSFXVolume(data.SoundVolume);
    Audio().SetMusicVolume(data.MusicVolume);
    Audio().SetDialoguesVolume(data.DialoguesVolume);
    Audio().SetNarratorVolume(data.NarratorVolume);
}

void SettingsService::ApplyLocalizationSettings(const SettingsData& data)
{
    const Locale* locale = _localization.FindLocale(data.Lang);
    // An unknown code selects the first available locale but leaves Lang in the record unchanged.
    _localization.SetSelectedLocale(locale ? *locale : _localization.AvailableLocales().front());
}

} // namespace Quillmoor
