// A window onto taller content, moved by the wheel, by a drag or by its bar. It clips everything below it.
#pragma once

#include "Engine/UI/PointerTarget.h"

namespace Engine {

class ScrollArea : public PointerTarget {
public:
    // The nearest one above the object that clips it, if any.
    static ScrollArea* Around(const SceneObject& object);

    void DeclareFields(Fields& fields) override;

    // Hangs from the top edge: its anchored y is how far it has been scrolled.
    RectTransform& Content() const { return *_content; }
    bool CanScroll() const { return Overflow() > 0; }
    void ScrollBy(float notches);
    // Brings a part of the content as near to the middle as it can come.
    void CenterOn(const RectTransform& part);

private:
    void LateUpdate() override;
    bool KeepsDrag() const override { return CanScroll(); }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    float Overflow() const;
    float Offset() const;
    void ScrollTo(float offset);

    Ref<RectTransform> _content;
    Ref<RectTransform> _bar;
    Ref<RectTransform> _handle;
    float _wheelStep = 48;

    float _lastY = 0;
    bool _isBarHeld = false;
};

} // namespace Engine
