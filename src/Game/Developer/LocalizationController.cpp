// The language overlay's keys, timer and label.
#include "Game/Developer/LocalizationController.h"

#include "Engine/Core/Time.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Keyboard.h"
#include "Engine/UI/UserInterface.h"

#include <fmt/core.h>

namespace Quillmoor {

namespace {

// By then the stored settings have chosen the language.
constexpr int START_FRAMES = 2;
// In screen pixels: the label belongs to no canvas, and lies over all of them.
const Rect LABEL_AREA{{10, 10}, {810, 40}};
constexpr Color LABEL_COLOR{0, 1, 0, 1};

} // namespace

void LocalizationController::DeclareFields(Fields& fields)
{
    fields("switchDelay", _switchDelay);
    fields("executeFromStart", _executeFromStart);
    fields("showFromStart", _showFromStart);
}

void LocalizationController::Inject(Localization& localization, const Keyboard& keyboard, UserInterface& userInterface)
{
    _localization = &localization;
    _keyboard = &keyboard;
    _userInterface = &userInterface;
}

Task<> LocalizationController::StartAsync()
{
    co_await DelayFrames(START_FRAMES);
    // Update returns early while this list is empty, so no key or timer acts before the wait above
    // is over.
    _locales = _localization->AvailableLocales();
    _isExecuted = _executeFromStart;
    _isShowed = _showFromStart;
    // Called once by hand, because the subscription below reports only later changes. It finds the
    // index of the language already chosen and builds the first label, so the locales and
    // _isExecuted must be set before it.
    LocalizationChanged(_localization->SelectedLocale());
    Listen(_localization->SelectedLocaleChanged(), [this](const Locale& locale) { LocalizationChanged(locale); });
}

void LocalizationController::Update()
{
    if (_locales.empty()) {
        return;
    }
    if (_keyboard->WentDown('r')) {
        _isShowed = !_isShowed;
    }
    if (_keyboard->WentDown('q')) {
        SwitchLocale(-1);
    }
    if (_keyboard->WentDown('e')) {
        SwitchLocale(1);
    }
    if (_keyboard->WentDown('w')) {
        // Starting from zero gives the first automatic switch its full delay.
        _time = 0;
        _isExecuted = !_isExecuted;
        RefreshLabelText();
    }
    if (_isExecuted) {
        // SwitchLocale sets the timer back to zero, so a switch by key also puts off the next
        // automatic one.
        _time += Time::RealDelta();
        if (_time >= _switchDelay) {
            SwitchLocale(1);
        }
    }
    // Hiding the label stops neither the keys nor the timer.
    if (_isShowed) {
        _userInterface->Label(LABEL_AREA, _labelText, LABEL_COLOR);
    }
}

void LocalizationController::SwitchLocale(int offset)
{
    const int count = static_cast<int>(_locales.size());
    // In C++ the remainder of a negative number is not positive, so count is added before the
    // second remainder. With 3 locales, index 0 and offset -1, the steps give -1, then 2, then 2:
    // the last locale. The list must not be empty, which Update checks before it calls this.
    _localeIndex = ((_localeIndex + offset) % count + count) % count;
    _localization->SetSelectedLocale(_locales[_localeIndex]);
    _time = 0;
    RefreshLabelText();
}

void LocalizationController::LocalizationChanged(const Locale& locale)
{
    // Looks the locale up again, so that Q and E go on from the current language even when
    // something else changed it.
    _localeIndex = static_cast<int>(std::ranges::find(_locales, locale) - _locales.begin());
    _time = 0;
    RefreshLabelText();
}

void LocalizationController::RefreshLabelText()
{
    // The W entry names what a press would do, so it reads "stop" while the automatic switching
    // runs.
    _labelText = fmt::format("[R hide/show] [Q previous] {} [E next] - {}", _isExecuted ? "[W stop]" : "[W play]",
                             _locales[_localeIndex].name);
}

} // namespace Quillmoor
