// The button, the switch and the slider.
#include "Engine/UI/Widgets.h"

#include "Engine/Assets/Fields.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

// Toggle and Slider update their looks before they fire, so listeners find the new state already
// shown. Setting an equal value neither redraws nor fires.
void Toggle::DeclareFields(Fields& fields)
{
    Widget::DeclareFields(fields);
    fields("mark", _mark);
}

void Toggle::SetOn(bool isOn)
{
    if (std::exchange(_isOn, isOn) != isOn) {
        _mark->SetActive(isOn);
        _valueChanged.Fire(isOn);
    }
}

void Slider::DeclareFields(Fields& fields)
{
    Widget::DeclareFields(fields);
    fields("fill", _fill);
    fields("handle", _handle);
}

void Slider::SetValue(float value)
{
    value = Clamp01(value);
    if (std::exchange(_value, value) != value) {
        ShowValue();
        _valueChanged.Fire(value);
    }
}

void Slider::Awake()
{
    Widget::Awake();
    // SetValue passes over an unchanged value, so the starting one must be shown here.
    ShowValue();
}

void Slider::OnDrag(Vec2 point)
{
    const Rect area = GetRectTransform().ScreenRect();
    if (area.Size().x > 0) {
        // On a slider from 100 to 300, a pointer at 150 gives 0.25; SetValue clamps positions
        // beyond the ends.
        SetValue((point.x - area.min.x) / area.Size().x);
    }
}

void Slider::ShowValue() const
{
    _fill->SetAnchors({0, 0.5f}, {_value, 0.5f});
    _handle->SetAnchors({_value, 0.5f}, {_value, 0.5f});
}

} // namespace Engine
