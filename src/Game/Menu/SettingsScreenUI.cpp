// The settings screen.
#include "Game/Menu/SettingsScreenUI.h"

#include "Game/Audio/Sounds.h"
#include "Game/Core/Settings/ResolutionExtensions.h"

namespace Quillmoor {
namespace {
// In real time: the pause window opens the screen while game time stands still.
constexpr float ANIMATION_DURATION = 0.4f;
} // namespace

void SettingsScreenUI::DeclareFields(Fields& fields)
{
    fields("content", _content);
    fields("resolutionsDropdown", _resolutionsDropdown);
    fields("displayModeDropdown", _displayModeDropdown);
    fields("maxFpsDropdown", _maxFpsDropdown);
    fields("languageDropdown", _languageDropdown);
    fields("vSyncToggle", _vSyncToggle);
    fields("sfxSlider", _sfxSlider);
    fields("musicSlider", _musicSlider);
    fields("dialoguesSlider", _dialoguesSlider);
    fields("narratorSlider", _narratorSlider);
    fields.Required("localizedFont", _localizedFont);
    fields("applyButton", _applyButton);
    fields("resetButton", _resetButton);
    fields("animator", _animator);
    fields("graphicRaycaster", _graphicRaycaster);
}

void SettingsScreenUI::Inject(SettingsService& settings, SettingsSaverLoader& settingsSaverLoader,
                              Localization& localization)
{
    _settings = &settings;
    _settingsSaverLoader = &settingsSaverLoader;
    _localization = &localization;
}

void SettingsScreenUI::Show(std::function<void()> callback)
{
    _callback = std::move(callback);
    Object().SetActive(true);
    // Comes before the opening, so the screen appears with the values in force. It also subscribes
    // to the widgets again, since Hide dropped those subscriptions.
    SetupValues();
    PlayAnimation(true).Forget();
}

void SettingsScreenUI::Hide()
{
    // Runs ahead of the closing animation, so the caller can bring its own window back meanwhile.
    // The callback stays in the field until the next Show replaces it.
    if (_callback) {
        _callback();
    }
    // Shuts out clicks at once, not after the animation, so a screen on its way out cannot be
    // applied a second time.
    _graphicRaycaster->SetEnabled(false);
    // From here the widgets change no settings until SetupValues subscribes again. The apply and
    // reset buttons keep their listeners.
    _compositeDisposable.Clear();
    PlayAnimation(false).Forget();
}

// Runs once, from Awake. These two listeners stay out of _compositeDisposable, because they must
// survive each Hide and because reset clears that collection from inside its own click.
void SettingsScreenUI::SetupButtons()
{
    Listen(_applyButton->Clicked(), [this] {
        PlayEffect(UISounds().Click);
        _settingsSaverLoader->Save();
        Hide();
    });
    Listen(_resetButton->Clicked(), [this] {
        PlayEffect(UISounds().Click);
        // First, or the change of language would refill the old lists and store their choices over the defaults.
        _compositeDisposable.Clear();
        _settings->ApplyDefaultSettings();
        SetupValues();
    });
}

// Each widget is filled before it is listened to, so that filling it changes nothing.
void SettingsScreenUI::SetupValues()
{
    // Without this every Show would add another set of listeners, and the old ones would react
    // while the widgets are being refilled.
    _compositeDisposable.Clear();

    // Assigned in place: the listeners made by SetupList refer to this field, not to a copy.
    _resolutionsContainer = _settings->GetResolutionsContainer();
    SetupList(*_resolutionsDropdown, _resolutionsContainer, [this] { ApplyResolution(); });
    if (_resolutionsContainer.IsEmpty()) {
        // A screen with no 16:9 or 16:10 size shows the size in force, which choosing again leaves as it is.
        const SettingsData& data = _settings->CurrentData();
        _resolutionsDropdown->SetOptions({ResolutionExtensions::ToDropdownFormat({data.Width, data.Height})}, 0);
    }
    _displayModsContainer = _settings->GetDisplayModeContainer();
    // The service takes size and display mode in one call, so either list applies both.
    SetupList(*_displayModeDropdown, _displayModsContainer, [this] { ApplyResolution(); });
    _maxFPSContainer = _settings->GetMaxFPSContainer();
    SetupList(*_maxFpsDropdown, _maxFPSContainer,
              [this] { _settings->UpdateMaxFPS(_maxFPSContainer.SelectedValue()); });

    _vSyncToggle->SetValue(_settings->CurrentData().VSync);
    const auto applyVSync = [this](bool isOn) {
        PlayEffect(UISounds().Click);
        _settings->UpdateVSync(isOn);
    };
    _compositeDisposable.Add(_vSyncToggle->ValueChanged().Subscribe(applyVSync, OwnScope()));

    // Fills the sliders and subscribes to them only afterwards, like the other widgets.
    SetupSliders();

    _languageContainer = _settings->GetLocalesContainer();
    SetupList(*_languageDropdown, _languageContainer,
              [this] { _settings->UpdateLanguage(_languageContainer.SelectedValue()); });
    const auto refresh = [this](const Locale& locale) { RefreshElements(locale); };
    _compositeDisposable.Add(_localization->SelectedLocaleChanged().Subscribe(refresh, OwnScope()));

    // Puts the content back at its origin, wherever it was left when the screen was last open.
    _content->SetAnchoredPosition({0, 0});
    // Run once by hand for the language already selected; the subscription above serves later
    // changes.
    RefreshElements(_localization->SelectedLocale());
}

template <class T>
void SettingsScreenUI::SetupList(SettingsDropdownUI& list, SettingsOptionsContainer<T>& container,
                                 std::function<void()> apply)
{
    list.SetOptions(container.GetStringOptions(), container.Index);
    // The container is captured by reference, so it must be a field that outlives the
    // subscription, never a local. The action is moved into the listener, which owns it from then
    // on.
    const auto choose = [&container, apply = std::move(apply)](int index) {
        // Stored first, because the action reads the chosen value back from the container.
        container.Index = index;
        // An index that selects nothing makes no sound and applies nothing.
        if (container.HasSelection()) {
            PlayEffect(UISounds().Click);
            apply();
        }
    };
    _compositeDisposable.Add(list.ValueChanged().Subscribe(choose, OwnScope()));
}

void SettingsScreenUI::SetupSliders()
{
    const SettingsData& data = _settings->CurrentData();
    // All four are set before any is listened to. Each change sends all four volumes together, so
    // an early event would store the positions of sliders not yet filled.
    _sfxSlider->SetValue(data.SoundVolume);
    _musicSlider->SetValue(data.MusicVolume);
    _dialoguesSlider->SetValue(data.DialoguesVolume);
    _narratorSlider->SetValue(data.NarratorVolume);

    const auto applyVolumes = [this] {
        _settings->UpdateAudio(_sfxSlider->Value(), _musicSlider->Value(), _dialoguesSlider->Value(),
                               _narratorSlider->Value());
    };
    for (const Ref<SettingsSliderUI>& slider : {_sfxSlider, _musicSlider, _dialoguesSlider, _narratorSlider}) {
        _compositeDisposable.Add(slider->ValueChanged().Subscribe(applyVolumes, OwnScope()));
    }
}

// Only these two lists have labels that depend on the language.
void SettingsScreenUI::RefreshElements(const Locale&)
{
    // The locale passed in is not used: the font and the labels are fetched anew on each call.
    const Font& font = _localizedFont.Load();
    _displayModeDropdown->SetFont(font);
    // SetOptions empties the list, so the container's index is passed again to keep the choice.
    _displayModeDropdown->SetOptions(_displayModsContainer.GetStringOptions(), _displayModsContainer.Index);
    _maxFpsDropdown->SetFont(font);
    _maxFpsDropdown->SetOptions(_maxFPSContainer.GetStringOptions(), _maxFPSContainer.Index);
}

// A list without a selection keeps the stored value.
void SettingsScreenUI::ApplyResolution()
{
    const SettingsData& stored = _settings->CurrentData();
    // With no sizes listed and 1280 by 1024 stored, choosing another display mode sends 1280 by
    // 1024 with the new mode.
    _settings->UpdateResolution(_resolutionsContainer.HasSelection() ? _resolutionsContainer.SelectedValue()
                                                                     : Resolution{stored.Width, stored.Height},
                                _displayModsContainer.HasSelection() ? _displayModsContainer.SelectedValue()
                                                                     : static_cast<DisplayMode>(stored.DisplayMode));
}

// Each animation cancels the one before it: a closing that was under way must not hide the reopened screen.
Task<> SettingsScreenUI::PlayAnimation(bool isShown)
{
    // Takes the old source out and leaves a fresh one in the field before cancelling. The token
    // below must come after this, or it would belong to the cancelled source.
    std::exchange(_animation, {}).Cancel();
    const CancellationToken token = _animation.Token();
    _animator->SetBool(_enabledHashAnimation, isShown);
    co_await RealDelay(ANIMATION_DURATION);
    // If Show follows Hide by 0.1 s, the closing wakes at 0.4 s, finds its token cancelled and
    // leaves. The opening wakes at 0.5 s and lets clicks in.
    if (token.IsCancelled()) {
        co_return;
    }
    if (isShown) {
        _graphicRaycaster->SetEnabled(true);
    } else {
        // Waits for the end of the closing, since switching the object off earlier would cut the
        // animation short.
        Object().SetActive(false);
    }
}

} // namespace Quillmoor
