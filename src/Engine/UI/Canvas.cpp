// The root of an interface that is drawn over the scene, and the switches that work on a whole branch of it.
#include "Engine/UI/Canvas.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UserInterface.h"

namespace Engine {

void Canvas::DeclareFields(Fields& fields)
{
    fields("sortOrder", _sortOrder);
}

bool Canvas::IsRoot() const
{
    return !Object().Parent() || !Object().Parent()->GetComponentInParent<Canvas>();
}

Rect Canvas::Area() const
{
    const UserInterface& interface = UserInterface::Current();
    const Vec2 half = interface.ScreenSize() / interface.CanvasScale() / 2.0f;
    return {-half, half};
}

void Canvas::CoverScreen() const
{
    const UserInterface& interface = UserInterface::Current();
    Object().SetPosition({interface.ScreenSize() / 2.0f, 0});
    Object().SetLocalScale(interface.CanvasScale());
}

void Canvas::Awake()
{
    RectTransform::LayOut(Object());
}

void Canvas::OnEnable()
{
    // The window may have changed while the canvas was hidden.
    RectTransform::LayOut(Object());
    UserInterface::Current().Add(*this);
}

void Canvas::OnDisable()
{
    UserInterface::Current().Remove(*this);
}

void CanvasGroup::DeclareFields(Fields& fields)
{
    fields("alpha", _alpha);
}

void GraphicRaycaster::DeclareFields(Fields& fields)
{
    bool isEnabled = true;
    fields("enabled", isEnabled);
    SetEnabled(isEnabled);
}

Tween Tweens::Alpha(CanvasGroup& group, float from, float to, const TweenSettings& settings)
{
    return Custom(group, from, to, settings, [&group](float alpha) { group.SetAlpha(alpha); });
}

Tween Tweens::Alpha(CanvasGroup& group, float to, const TweenSettings& settings)
{
    return Alpha(group, group.Alpha(), to, settings);
}

} // namespace Engine
