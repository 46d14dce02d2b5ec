// The three kinds of row on the settings screen.
#pragma once

#include "Engine/Text/Text.h"
#include "Engine/UI/Dropdown.h"
#include "Game/Common.h"

namespace Quillmoor {

// Wraps a dropdown, a toggle and a slider as components of one shape: a value goes in through a
// setter, and changes come out as a stream. The wrappers keep no value of their own, so the
// engine's widget is the only store.
class SettingsDropdownUI final : public Component {
public:
    void DeclareFields(Fields& fields) override
    {
        fields("dropdown", _dropdown);
        fields("texts", _texts);
    }

    // Carries the index of the entry, not its label.
    const Stream<int>& ValueChanged() const { return _dropdown->ValueChanged(); }

    // Any index but 0 is reported as a change, since clearing the list selects its first entry.
    void SetOptions(const std::vector<std::string>& options, int index)
    {
        _dropdown->ClearOptions();
        _dropdown->AddOptions(options);
        // With index 2 the value goes from 0, where clearing left it, to 2, and that is reported;
        // with index 0 nothing moves.
        _dropdown->SetValue(index);
        // Needed above all at index 0, where the value stays the same although its label may be
        // new.
        _dropdown->RefreshShownValue();
    }

    void SetFont(const Font& font)
    {
        for (const Ref<Text>& text : _texts) {
            text->SetFont(font);
        }
    }

private:
    Ref<Dropdown> _dropdown;
    std::vector<Ref<Text>> _texts;
};

class SettingsToggleUI final : public Component {
public:
    void DeclareFields(Fields& fields) override { fields("toggle", _toggle); }

    bool Value() const { return _toggle->IsOn(); }
    void SetValue(bool value) { _toggle->SetOn(value); }
    const Stream<bool>& ValueChanged() const { return _toggle->ValueChanged(); }

private:
    Ref<Toggle> _toggle;
};

class SettingsSliderUI final : public Component {
public:
    void DeclareFields(Fields& fields) override { fields("slider", _slider); }

    float Value() const { return _slider->Value(); }
    void SetValue(float value) { _slider->SetValue(value); }
    const Stream<float>& ValueChanged() const { return _slider->ValueChanged(); }

private:
    Ref<Slider> _slider;
};

} // namespace Quillmoor
