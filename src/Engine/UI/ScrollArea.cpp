// A window onto taller content, moved by the wheel, by a drag or by its bar.
#include "Engine/UI/ScrollArea.h"

#include "Engine/Assets/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

// Wheel, drag, centring and the late update all end in ScrollTo, which clamps the wanted offset,
// moves the content and refits the bar and handle. The offset is kept only in the content's
// anchored y, so a move made elsewhere is picked up by the next call. Around climbs the parents
// and gives null at a Canvas or at the top.
ScrollArea* ScrollArea::Around(const SceneObject& object)
{
    if (!object.Parent() || object.GetComponent<Canvas>()) {
        return nullptr;
    }
    auto* area = object.Parent()->GetComponent<ScrollArea>();
    return area ? area : Around(*object.Parent());
}

void ScrollArea::DeclareFields(Fields& fields)
{
    PointerTarget::DeclareFields(fields);
    fields("content", _content);
    fields("bar", _bar);
    fields("handle", _handle);
    fields("wheelStep", _wheelStep);
}

void ScrollArea::ScrollBy(float notches)
{
    ScrollTo(Offset() - notches * _wheelStep);
}

void ScrollArea::CenterOn(const RectTransform& part)
{
    const float depth = _content->LocalRect().max.y - _content->ScreenToLocal(part.ScreenRect().Center()).y;
    // A part centred 500 below the content's top, in a window 300 tall, wants an offset of 500 -
    // 150 = 350.
    ScrollTo(depth - GetRectTransform().Size().y / 2);
}

// The content may have been moved or resized by others.
void ScrollArea::LateUpdate()
{
    ScrollTo(Offset());
}

void ScrollArea::OnPress(Vec2 point)
{
    _lastY = GetRectTransform().ScreenToLocal(point).y;
    _isBarHeld = point.x >= _bar->ScreenRect().min.x;
}

void ScrollArea::OnDrag(Vec2 point)
{
    const float y = GetRectTransform().ScreenToLocal(point).y;
    const float moved = y - std::exchange(_lastY, y);
    if (CanScroll()) {
        // The bar stands for the whole content and runs the other way: with content 1000 tall and
        // a bar of 200, pulling down by 10 scrolls by 50.
        ScrollTo(Offset() + (_isBarHeld ? -moved * _content->Size().y / _bar->Size().y : moved));
    }
}

float ScrollArea::Overflow() const
{
    return std::max(_content->Size().y - GetRectTransform().Size().y, 0.0f);
}

float ScrollArea::Offset() const
{
    return _content->AnchoredPosition().y;
}

void ScrollArea::ScrollTo(float offset)
{
    offset = std::clamp(offset, 0.0f, Overflow());
    if (offset != Offset()) {
        _content->SetAnchoredPosition({_content->AnchoredPosition().x, offset});
    }
    _bar->Object().SetActive(CanScroll());
    if (CanScroll()) {
        const float height = _content->Size().y;
        // Content 1000, window 400 and offset 150 give anchors from 0.45 to 0.85, so the handle
        // covers 0.4 of the bar.
        _handle->SetAnchors({0, (Overflow() - offset) / height}, {1, 1 - offset / height});
    }
}

} // namespace Engine
