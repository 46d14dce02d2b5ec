// Aiming, tapping and dragging.
#include "Driver/Gestures.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UserInterface.h"
#include "Game/Cards/Model/BaseCard.h"

#include <limits>

namespace Quillmoor::Playtest {
namespace {

constexpr int TAP_FRAMES = 3;
constexpr int DRAG_FRAMES = 12;
// The game has to see the pointer over the target before it is let go.
constexpr int DROP_FRAMES = 3;
// A hovered card rises and grows, and may then lie over its neighbour for a moment.
constexpr int HOVER_FRAMES = 2;
constexpr int HOVER_ATTEMPTS = 8;

// In parts of a collider's width and depth, from the middle outward: the cards of a hand overlap.
constexpr Vec2 AIM_POINTS[] = {{0, 0}, {-0.2f, 0}, {0.2f, 0}, {0, 0.3f}, {0, -0.3f}, {-0.35f, 0}, {0.35f, 0}};

bool IsOnScreen(Vec2 point, Vec2 screenSize)
{
    return Rect{Vec2(0), screenSize}.Contains(point);
}

// Whether a press there would pick the collider, wherever the pointer is now: the game's own cast picks nothing while
// the pointer is over the interface, which Aim asks of the point instead. Cards and map points are picked on their
// colliders' layer, which nothing else shares, and the camera stands well within the game's reach of them.
bool IsPickedAt(Vec2 point, const BoxCollider& collider)
{
    const Ray ray = Camera::Main().ScreenPointToRay(point);
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ray, std::numeric_limits<float>::infinity(), LayerMask::Of(collider.Layer()));
    return hit && hit->collider == &collider;
}

} // namespace

Vec2 MiddleOf(const PointerTarget& widget)
{
    return widget.GetRectTransform().ScreenRect().Center();
}

std::optional<Vec2> Gestures::Aim(const Component& thing) const
{
    const Camera& camera = Camera::Main();
    const auto* collider = thing.Object().GetComponent<BoxCollider>();
    const Bounds bounds = collider->WorldBounds();
    for (const Vec2 offset : AIM_POINTS) {
        const Vec2 point = camera.WorldToScreenPoint(bounds.center + bounds.size * Vec3(offset.x, 0, offset.y));
        if (IsOnScreen(point, _driver.ScreenSize()) && !UserInterface::Current().Dispatcher().TargetAt(point) &&
            IsPickedAt(point, *collider)) {
            return point;
        }
    }
    return std::nullopt;
}

std::vector<PointerTarget*> Gestures::WidgetsInReach() const
{
    const PointerDispatcher& dispatcher = UserInterface::Current().Dispatcher();
    std::vector<PointerTarget*> widgets;
    for (PointerTarget* target : dispatcher.Targets()) {
        const Vec2 middle = MiddleOf(*target);
        if (dynamic_cast<Widget*>(target) && target->IsInteractive() && IsOnScreen(middle, _driver.ScreenSize()) &&
            dispatcher.TargetAt(middle) == target) {
            widgets.push_back(target);
        }
    }
    return widgets;
}

PointerTarget* Gestures::FindWidget(std::string_view name) const
{
    for (PointerTarget* widget : WidgetsInReach()) {
        if (widget->Object().Name() == name) {
            return widget;
        }
    }
    return nullptr;
}

void Gestures::TapAt(Vec2 position)
{
    _driver.MovePointer(position);
    _driver.Press();
    _driver.Step(TAP_FRAMES);
    _driver.Release();
    _driver.Step();
}

void Gestures::Glide(Vec2 from, Vec2 to, int frames)
{
    for (int frame = 1; frame <= frames; ++frame) {
        _driver.MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        _driver.Step();
    }
}

// A mouse hovers before it presses; a finger comes straight down.
std::optional<Vec2> Gestures::Reach(const Ref<Component>& thing)
{
    std::optional<Vec2> point = thing ? Aim(*thing) : std::nullopt;
    for (int attempt = 0; point && !_driver.IsPhone() && attempt < HOVER_ATTEMPTS; ++attempt) {
        _driver.MovePointer(*point);
        _driver.Step(HOVER_FRAMES);
        const std::optional<Vec2> previous = std::exchange(point, thing ? Aim(*thing) : std::nullopt);
        if (point && IsPickedAt(*previous, *thing->Object().GetComponent<BoxCollider>())) {
            return previous;
        }
    }
    return point;
}

bool Gestures::Tap(const Ref<Component>& thing)
{
    const std::optional<Vec2> point = Reach(thing);
    if (point) {
        TapAt(*point);
    }
    return point.has_value();
}

bool Gestures::Drag(const Ref<Component>& thing, const Ref<Component>& onto)
{
    const std::optional<Vec2> from = Reach(thing);
    const std::optional<Vec2> to = from && onto ? Aim(*onto) : std::nullopt;
    if (!to) {
        return false;
    }
    _driver.MovePointer(*from);
    _driver.Press();
    _driver.Step();
    Glide(*from, *to, DRAG_FRAMES);
    _driver.Step(DROP_FRAMES);
    _driver.Release();
    _driver.Step();
    return true;
}

bool Gestures::Click(std::string_view widgetName)
{
    const PointerTarget* widget = FindWidget(widgetName);
    if (widget) {
        TapAt(MiddleOf(*widget));
    }
    return widget != nullptr;
}

bool Gestures::Make(const Move& move)
{
    const Visit& visit = *_driver.CurrentVisit();
    return move.onto ? Drag(visit.CardOf(move.card), visit.CardOf(*move.onto)) : Tap(visit.CardOf(move.card));
}

} // namespace Quillmoor::Playtest
