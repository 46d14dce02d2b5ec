// Turns the mouse or a finger into hovers, presses, drags and clicks on the topmost target.
#include "Engine/UI/PointerDispatcher.h"

#include "Engine/Platform/Pointer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollArea.h"
#include "Engine/UI/UserInterface.h"

#include <algorithm>

namespace Engine {
namespace {

// Each dispatch finds the topmost target under the pointer, updates which one looks hovered or
// pressed, and then delivers a press, drag or click. The pressed target is remembered from the
// moment the pointer goes down, so later events go to it and not to whatever lies beneath the
// pointer by then. A scroll area may take the press over once the pointer has moved far enough.
// Targets on the same canvas are ordered by their place in the hierarchy, others by the order of
// their canvases. Handlers can remove targets while this runs, so the pressed one is copied or
// cleared before drags and releases are delivered.
int Depth(const SceneObject* object)
{
    return object->Parent() ? Depth(object->Parent()) + 1 : 0;
}

// In the hierarchy of one scene.
bool ComesAfter(const SceneObject* first, const SceneObject* second)
{
    // The deeper object is lifted to the level of the other, so that both can then climb in step.
    const int deeper = Depth(first) - Depth(second);
    for (int step = 0; step < deeper; ++step) {
        first = first->Parent();
    }
    for (int step = 0; step < -deeper; ++step) {
        second = second->Parent();
    }
    // One contains the other, and the one inside is drawn later.
    if (first == second) {
        return deeper > 0;
    }
    // Climbs until both are siblings; their order under the shared parent then decides.
    while (first->Parent() != second->Parent()) {
        first = first->Parent();
        second = second->Parent();
    }
    const auto& siblings = first->Parent()->Children();
    return std::ranges::find(siblings, first, &std::unique_ptr<SceneObject>::get) >
           std::ranges::find(siblings, second, &std::unique_ptr<SceneObject>::get);
}

bool LiesAbove(const PointerTarget& first, const PointerTarget& second)
{
    const Canvas* firstCanvas = first.Object().GetComponentInParent<Canvas>();
    const Canvas* secondCanvas = second.Object().GetComponentInParent<Canvas>();
    if (firstCanvas && firstCanvas == secondCanvas) {
        return ComesAfter(&first.Object(), &second.Object());
    }
    const std::vector<Canvas*>& canvases = UserInterface::Current().Canvases();
    return std::ranges::find(canvases, firstCanvas) > std::ranges::find(canvases, secondCanvas);
}

ScrollArea* ScrollAreaOf(PointerTarget& target)
{
    auto* itself = dynamic_cast<ScrollArea*>(&target);
    return itself ? itself : ScrollArea::Around(target.Object());
}

} // namespace

void PointerDispatcher::Remove(PointerTarget& target)
{
    std::erase(_targets, &target);
    if (_pressed == &target) {
        _pressed = nullptr;
    }
    if (_hovered == &target) {
        // Also tells the target that the pointer has left, so it does not keep its hovered or
        // pressed look.
        Show(nullptr, false);
    }
}

PointerTarget* PointerDispatcher::TargetAt(Vec2 point) const
{
    PointerTarget* top = nullptr;
    for (PointerTarget* target : _targets) {
        if (target->Covers(point) && (!top || LiesAbove(*target, *top))) {
            top = target;
        }
    }
    return top;
}

void PointerDispatcher::Dispatch(const Pointer& pointer, float dragDistance)
{
    const Vec2 point = pointer.Position();
    PointerTarget* under = TargetAt(point);
    // Dropped only after the topmost was chosen, so a target that does not answer still shields
    // those beneath it.
    if (under && !under->IsInteractive()) {
        under = nullptr;
    }
    if (_pressed && !_pressed->IsInteractive()) {
        _pressed = nullptr;
    }
    if (ScrollArea* area = under && pointer.Scroll() != 0 ? ScrollAreaOf(*under) : nullptr) {
        area->ScrollBy(pointer.Scroll());
    }

    if (pointer.IsHeld()) {
        if (pointer.WentDown()) {
            // May be none. Holding the pointer and sliding onto a target then does not press it.
            _pressed = under;
            _pressPoint = point;
        }
        // Sliding off a target ends its pressed look, and sliding back restores it. One that keeps
        // its drag stays pressed wherever the pointer goes, and no other target is hovered
        // meanwhile.
        Show(_pressed && (_pressed == under || _pressed->KeepsDrag()) ? _pressed : nullptr, true);
    } else {
        // A lifted finger is nowhere, so touch leaves nothing hovered.
        Show(pointer.IsTouch() ? nullptr : under, false);
    }

    // Last, since a handler may disable or destroy any target.
    if (!_pressed) {
        return;
    }
    if (pointer.WentDown()) {
        _pressed->Deliver([&] { _pressed->OnPress(point); });
    } else if (pointer.IsHeld()) {
        // Cleared before the handler runs, so the press is over whatever the handler does. A
        // target that keeps its drag gets the last point instead of a click; the others are
        // clicked only if released on themselves.
        Drag(point, dragDistance);
    } else if (PointerTarget* released = std::exchange(_pressed, nullptr); released->KeepsDrag()) {
        released->Deliver([&] { released->OnDrag(point); });
    } else if (released == under) {
        released->Deliver([&] { released->OnClick(); });
    }
}

void PointerDispatcher::Drag(Vec2 point, float dragDistance)
{
    // With a distance of 10, a press at (100, 100) that has moved to (100, 108) still belongs to
    // its target; at (100, 112) the scroll area may take it.
    if (!_pressed->KeepsDrag() && glm::distance(point, _pressPoint) > dragDistance) {
        if (ScrollArea* area = ScrollAreaOf(*_pressed); area && area->CanScroll()) {
            // The area gets the original press point, so the distance already moved counts towards
            // its drag. The first target loses its click, since it is no longer the pressed one.
            PointerTarget* const scrolled = _pressed = area;
            scrolled->Deliver([&] { scrolled->OnPress(_pressPoint); });
        }
    }
    // The handler may disable the target, which clears the member.
    PointerTarget* const pressed = _pressed;
    pressed->Deliver([&] { pressed->OnDrag(point); });
}

void PointerDispatcher::Show(PointerTarget* hovered, bool isPressed)
{
    if (PointerTarget* const left = _hovered; left && left != hovered) {
        left->Deliver([&] { left->OnPointerState(false, false); });
    }
    // Reported only on a change, not on every frame.
    if (hovered && (hovered != _hovered || isPressed != _isShownPressed)) {
        hovered->Deliver([&] { hovered->OnPointerState(true, isPressed); });
    }
    _hovered = hovered;
    _isShownPressed = isPressed;
}

} // namespace Engine
