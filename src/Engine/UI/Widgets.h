// The button, the switch and the slider.
#pragma once

#include "Engine/Events/Stream.h"
#include "Engine/UI/PointerTarget.h"

namespace Engine {

class Button : public Widget {
public:
    // `co_await button.Clicked().Next()` waits for one.
    const Stream<>& Clicked() const { return _clicked; }

private:
    void OnClick() override { _clicked.Fire(); }

    Subject<> _clicked;
};

class Toggle : public Widget {
public:
    void DeclareFields(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    // Reports a change, as a click does.
    void SetOn(bool isOn);
    const Stream<bool>& ValueChanged() const { return _valueChanged; }

private:
    void OnClick() override { SetOn(!_isOn); }

    Ref<SceneObject> _mark; // Shown while on; content starts it inactive.
    bool _isOn = false;
    Subject<bool> _valueChanged;
};

// From 0 at the left edge of its rectangle to 1 at the right.
class Slider : public Widget {
public:
    void DeclareFields(Fields& fields) override;

    float Value() const { return _value; }
    // Reports a change, as a drag does.
    void SetValue(float value);
    const Stream<float>& ValueChanged() const { return _valueChanged; }

private:
    void Awake() override;
    bool KeepsDrag() const override { return true; }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void ShowValue() const;

    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    float _value = 0;
    Subject<float> _valueChanged;
};

} // namespace Engine
