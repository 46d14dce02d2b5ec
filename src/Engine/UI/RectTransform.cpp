// A rectangle around an object, placed within the rectangle of its parent.
#include "Engine/UI/RectTransform.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UserInterface.h"

#include <glm/common.hpp>

namespace Engine {
namespace {

// Layout runs from a rectangle down through its children, each placed in the area its parent
// passes on. A root canvas covers the screen, a child of a layout group is driven by that group,
// and others are placed by their anchors. Changes of size, pivot or anchors lay out at once from
// the outermost group, while changed content only queues that root. Layout moves an object by the
// shift of its anchor point, so the offset that content, code or a tween gave it survives.
const Canvas* RootCanvasOn(const SceneObject& object)
{
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

// An object without a rectangle passes on that of its parent.
Rect AreaOf(const SceneObject* object)
{
    for (; object; object = object->Parent()) {
        if (const Canvas* canvas = RootCanvasOn(*object)) {
            return canvas->Area();
        }
        if (const auto* rect = object->GetComponent<RectTransform>()) {
            return rect->LocalRect();
        }
    }
    // With no area above, anchors have nothing to spread over and fall on the parent's origin.
    return {};
}

} // namespace

void RectTransform::DeclareFields(Fields& fields)
{
    bool stretch = false;
    fields("stretch", stretch);
    fields("anchor", _anchorMin);
    // The shorthands set both anchors first, so that the separate fields read after them can still
    // replace either one.
    _anchorMax = stretch ? Vec2(1) : _anchorMin;
    _anchorMin = stretch ? Vec2(0) : _anchorMin;
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("size", _size);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
    fields("maxWidth", _maxWidth);
    fields("flexible", _isFlexible);
    fields("ignoreLayout", _ignoresLayout);
    // Must come after the size and the anchors are read. A size of (0, 0) between equal anchors
    // would show nothing, so it means the size of the content.
    _hasNaturalSize = _size == Vec2(0) && _anchorMin == _anchorMax;
}

void RectTransform::SetSizeDelta(Vec2 size)
{
    _size = size;
    // From now on the given size counts, even if it is zero.
    _hasNaturalSize = false;
    RebuildLayout();
}

void RectTransform::SetMaxWidth(float width)
{
    _maxWidth = width;
    RebuildLayout();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    RebuildLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    if (min != _anchorMin || max != _anchorMax) {
        _anchorMin = min;
        _anchorMax = max;
        RebuildLayout();
    }
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    // Needs no layout, since the anchors stay where they are. The depth is kept.
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
}

Rect RectTransform::ScreenRect() const
{
    const Rect local = LocalRect();
    const Vec2 first = Object().TransformPoint({local.min, 0});
    const Vec2 second = Object().TransformPoint({local.max, 0});
    // A negative scale swaps the corners, so they are sorted again.
    return {glm::min(first, second), glm::max(first, second)};
}

void RectTransform::KeepOnScreen(float margin)
{
    const UserInterface& interface = UserInterface::Current();
    const Vec2 inset(margin * interface.CanvasScale());
    const Rect area = ScreenRect();
    // Each side that sticks out pushes back by its excess. On a screen 1000 wide without margin, a
    // rectangle from 950 to 1050 moves by 0 - 50. If it sticks out on both sides, the pushes
    // offset each other.
    const Vec2 shift =
        glm::max(inset - area.min, Vec2(0)) - glm::max(area.max + inset - interface.ScreenSize(), Vec2(0));
    Object().SetPosition(Object().Position() + Vec3(shift, 0));
}

void RectTransform::RebuildLayout()
{
    // Starts at the outermost group, because a new size here may change the size and place of
    // everything around it.
    LayOut(LayoutRoot().Object());
}

void RectTransform::LayOut(SceneObject& object)
{
    LayOut(object, AreaOf(object.Parent()));
}

void RectTransform::MarkLayoutDirty()
{
    RectTransform& root = LayoutRoot();
    // The flag sits on the root, so many changes below it queue one layout. A scene that is not
    // live sets no flag, which would otherwise block later requests.
    if (Object().GetScene().IsLive() && !std::exchange(root._isQueued, true)) {
        UserInterface::Current().QueueLayout(root);
    }
}

float RectTransform::PreferredWidth() const
{
    ILayoutContent* content = _fitWidth || _hasNaturalSize ? Content() : nullptr;
    // The size is the least that fitted content gets, and the maximum width has the last word.
    // Content of 500 with a size of 100 and a maximum of 300 gives 300.
    const float width = content ? std::max(_size.x, content->PreferredWidth()) : _size.x;
    return _maxWidth > 0 ? std::min(width, _maxWidth) : width;
}

float RectTransform::PreferredHeight(float width) const
{
    ILayoutContent* content = _fitHeight || _hasNaturalSize ? Content() : nullptr;
    return content ? std::max(_size.y, content->PreferredHeight(width)) : _size.y;
}

void RectTransform::Drive(const Rect& area)
{
    _actualSize = area.Size();
    // The anchor point lies where the pivot falls in the area, so a driven child still keeps its
    // own offset from its place.
    MoveAnchorPoint(area.min + _pivot * _actualSize);
}

// Inactive objects are placed too, so that code may move them before it shows them.
void RectTransform::LayOut(SceneObject& object, Rect area)
{
    auto* rect = object.GetComponent<RectTransform>();
    if (const Canvas* canvas = RootCanvasOn(object)) {
        // Comes before the area is read, so that all below is laid out for the current screen.
        canvas->CoverScreen();
        area = canvas->Area();
        if (rect) {
            rect->_pivot = Vec2(0.5f);
            rect->_actualSize = area.Size();
        }
    } else if (rect) {
        // The group above has already driven this one; placing it by its anchors would undo that.
        if (!rect->ArrangingParent()) {
            rect->Place(area);
        }
        area = rect->LocalRect();
    }

    if (rect) {
        rect->_isLaidOut = true;
        // Runs once the group's own size is known and before the children are visited, as they
        // pass their driven size on to those below them.
        if (auto* group = object.GetComponent<LayoutGroup>()) {
            group->Arrange(area);
        }
    }
    for (const auto& child : object.Children()) {
        LayOut(*child, area);
    }
}

void RectTransform::Awake()
{
    // Catches objects that no layout has reached by the time they wake.
    if (!_isLaidOut) {
        LayOut(Object());
    }
}

void RectTransform::MarkGroupDirty()
{
    // A child that appears or vanishes changes the room of its siblings. Outside a group nothing
    // else depends on it.
    if (RectTransform* parent = ArrangingParent()) {
        parent->MarkLayoutDirty();
    }
}

void RectTransform::Place(const Rect& parentArea)
{
    // Stretched anchors add their distance to the size: anchors 0 to 1 in a parent 400 wide with a
    // size of -20 give 380. The width is settled first, as the height may follow from it.
    const Vec2 span = (_anchorMax - _anchorMin) * parentArea.Size();
    _actualSize.x = span.x + PreferredWidth();
    _actualSize.y = span.y + PreferredHeight(_actualSize.x);
    MoveAnchorPoint(parentArea.min + _anchorMin * parentArea.Size() + _pivot * span);
}

void RectTransform::MoveAnchorPoint(Vec2 point)
{
    if (point != _anchorPoint) {
        // Moves by the difference and does not set the position. If the anchor point goes from 100
        // to 150, an object at 110 goes to 160 and stays 10 away.
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(point - _anchorPoint, 0));
        _anchorPoint = point;
    }
}

RectTransform& RectTransform::LayoutRoot()
{
    RectTransform* parent = ArrangingParent();
    // Groups may be nested, so this climbs until a rectangle is not arranged by its parent.
    return parent ? parent->LayoutRoot() : *this;
}

RectTransform* RectTransform::ArrangingParent() const
{
    const SceneObject* parent = Object().Parent();
    const bool isArranged = !_ignoresLayout && parent && parent->GetComponent<LayoutGroup>();
    return isArranged ? parent->GetComponent<RectTransform>() : nullptr;
}

// A group's background image has no say in its size.
ILayoutContent* RectTransform::Content() const
{
    if (auto* group = Object().GetComponent<LayoutGroup>()) {
        return group;
    }
    return Object().GetComponent<ILayoutContent>();
}

} // namespace Engine
