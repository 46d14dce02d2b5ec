// Rectangles on a canvas that take the pointer. Images and texts alone never do.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <optional>

namespace Engine {

class Image;
class RectTransform;
class Sprite;

// Points are in screen pixels.
class PointerTarget : public Component {
public:
    void DeclareFields(Fields& fields) override;

    RectTransform& GetRectTransform() const;
    // False below a disabled GraphicRaycaster, and once its scene has been left.
    bool IsInteractive() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PointerDispatcher;

    bool Covers(Vec2 point) const;
    // Hands it the pointer as the component's own code, unless it has failed.
    template <class Hook>
    void Deliver(const Hook& hook)
    {
        if (!OwnScope()->HasFailed()) {
            CallHook(hook);
        }
    }

    // Otherwise a drag that starts here goes to the scroll area around it.
    virtual bool KeepsDrag() const { return false; }
    virtual void OnPointerState([[maybe_unused]] bool isHovered, [[maybe_unused]] bool isPressed) {}
    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2) {}
    // Pressed and released on it.
    virtual void OnClick() {}

    Vec2 _hitPadding{0};
    mutable RectTransform* _rect = nullptr;
};

// Hides whatever lies beneath it from the pointer: the backdrop of a window.
class PointerBlocker : public PointerTarget {};

// A target whose image answers to hover and press, in real time.
class Widget : public PointerTarget {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void Awake() override;

private:
    struct Look {
        float scale = 1;
        std::optional<Color> color;
        const Sprite* sprite = nullptr;

        void DeclareFields(Fields& fields);
    };

    void OnPointerState(bool isHovered, bool isPressed) override;

    Ref<Image> _image;
    Look _hover;
    Look _pressed;
    Look _rest;
    Tween _change;
};

} // namespace Engine
