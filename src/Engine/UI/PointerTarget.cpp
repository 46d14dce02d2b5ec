// Rectangles on a canvas that take the pointer.
#include "Engine/UI/PointerTarget.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollArea.h"
#include "Engine/UI/UserInterface.h"

namespace Engine {
namespace {
// A target registers with the dispatcher while it is enabled, and the dispatcher asks it whether
// it covers a point before sending it events. A widget turns the resulting pointer state into a
// look for its image. Sprite and colour switch at once, while the scale is tweened in unscaled
// time, so it also moves while the game's time stands still.
constexpr TweenSettings LOOK_CHANGE{.duration = 0.08f, .useUnscaledTime = true};
}

void PointerTarget::DeclareFields(Fields& fields)
{
    fields("hitPadding", _hitPadding);
}

RectTransform& PointerTarget::GetRectTransform() const
{
    if (!_rect) {
        _rect = Object().GetComponent<RectTransform>();
    }
    if (!_rect) {
        throw std::logic_error("The widget " + Object().Name() + " has no RectTransform");
    }
    return *_rect;
}

bool PointerTarget::IsInteractive() const
{
    // Starts at the object itself, and one disabled raycaster anywhere above is enough to silence
    // the target.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto* raycaster = object->GetComponent<GraphicRaycaster>(); raycaster && !raycaster->IsEnabled()) {
            return false;
        }
    }
    return IsActiveAndEnabled() && OwnScope()->IsOpen(); // Not after one of its hooks has failed.
}

void PointerTarget::OnEnable()
{
    // Fills the cached rectangle, which Covers uses without a check, and throws before a target
    // without one is registered.
    GetRectTransform();
    UserInterface::Current().Dispatcher().Add(*this);
}

void PointerTarget::OnDisable()
{
    UserInterface::Current().Dispatcher().Remove(*this);
}

bool PointerTarget::Covers(Vec2 point) const
{
    const Rect area = _rect->ScreenRect();
    const Vec2 padding = _hitPadding * UserInterface::Current().CanvasScale();
    // A rectangle without any extent takes no pointer, even with padding. The padding is in canvas
    // units: 10 at a canvas scale of 2 widens each side by 20 pixels.
    if (area.min == area.max || !Rect{area.min - padding, area.max + padding}.Contains(point)) {
        return false;
    }
    // Parts scrolled out of view do not take the pointer, nor does padding that reaches past the
    // area.
    const ScrollArea* clip = ScrollArea::Around(Object());
    return !clip || clip->GetRectTransform().ScreenRect().Contains(point);
}

void Widget::Look::DeclareFields(Fields& fields)
{
    fields("scale", scale);
    fields("color", color);
    fields.Optional("sprite", sprite);
}

void Widget::DeclareFields(Fields& fields)
{
    PointerTarget::DeclareFields(fields);
    fields.Optional("image", _image);
    fields("hover", _hover);
    fields("pressed", _pressed);
}

void Widget::Awake()
{
    // Taken once, so colours or sprites that other code gives the image later are replaced at the
    // next change of state.
    if (_image) {
        _rest = {_image->Object().LocalScale().x, _image->GetColor(), _image->GetSprite()};
    }
}

void Widget::OnPointerState(bool isHovered, bool isPressed)
{
    if (!_image) {
        return;
    }
    // An empty look falls back to the resting sprite and colour, at scale 1.
    const Look none;
    const Look& look = isPressed ? _pressed : isHovered ? _hover : none;
    Image& image = *_image;
    image.SetSprite(look.sprite ? look.sprite : _rest.sprite);
    image.SetColor(look.color.value_or(*_rest.color));
    // Otherwise the old tween would go on writing the same scale. The new one starts from wherever
    // it stopped.
    _change.Stop();
    _change = Tweens::Scale(image, _rest.scale * look.scale, LOOK_CHANGE);
}

} // namespace Engine
