// The settings screen. Every change takes effect at once; only the apply button saves, and only it closes the screen.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Game/Core/Settings/SettingsSaverLoader.h"
#include "Game/Localization/TextLocalizator.h"
#include "Game/Menu/SettingsWidgets.h"

#include <functional>

namespace Quillmoor {

// Edits the settings in force through a set of widgets. Show fills them from the service and
// subscribes to them; a change then goes back to the service, for the lists by way of an options
// container. Hide tells the caller, drops the subscriptions and plays the closing. Inject must
// come before Show.
class SettingsScreenUI final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(SettingsService& settings, SettingsSaverLoader& settingsSaverLoader, Localization& localization);

    // Both animate in the background. The callback runs when the screen starts to close.
    void Show(std::function<void()> callback);
    void Hide();

private:
    void Awake() override { SetupButtons(); }
    void SetupButtons();
    void SetupValues();
    template <class T>
    void SetupList(SettingsDropdownUI& list, SettingsOptionsContainer<T>& container, std::function<void()> apply);
    void SetupSliders();
    void RefreshElements(const Locale& locale);
    void ApplyResolution();
    Task<> PlayAnimation(bool isShown);

    // Not owned, and null until Inject.
    SettingsService* _settings = nullptr;
    SettingsSaverLoader* _settingsSaverLoader = nullptr;
    Localization* _localization = nullptr;

    Ref<RectTransform> _content;
    Ref<SettingsDropdownUI> _resolutionsDropdown;
    Ref<SettingsDropdownUI> _displayModeDropdown;
    Ref<SettingsDropdownUI> _maxFpsDropdown;
    Ref<SettingsDropdownUI> _languageDropdown;
    Ref<SettingsToggleUI> _vSyncToggle;
    Ref<SettingsSliderUI> _sfxSlider;
    Ref<SettingsSliderUI> _musicSlider;
    Ref<SettingsSliderUI> _dialoguesSlider;
    Ref<SettingsSliderUI> _narratorSlider;
    LocalizedFontAsset _localizedFont;
    Ref<Button> _applyButton;
    Ref<Button> _resetButton;
    Ref<Animator> _animator;
    Ref<GraphicRaycaster> _graphicRaycaster;

    // The containers hold the options and the chosen index of each list. SetupValues refills them,
    // and the list listeners refer to them directly, so they must live as long as those
    // subscriptions.
    SettingsOptionsContainer<Resolution> _resolutionsContainer;
    SettingsOptionsContainer<DisplayMode> _displayModsContainer;
    SettingsOptionsContainer<int> _maxFPSContainer;
    SettingsOptionsContainer<Locale> _languageContainer;
    // Holds the subscriptions to the value widgets and to the change of language. It is cleared by
    // Hide, by reset and at the start of each refill.
    CompositeDisposable _compositeDisposable;
    // May be empty, in which case Hide skips it.
    std::function<void()> _callback;
    const AnimatorKey _enabledHashAnimation{"Enabled"};
    // Belongs to the latest animation; PlayAnimation replaces it each time.
    CancellationSource _animation;
};

} // namespace Quillmoor
