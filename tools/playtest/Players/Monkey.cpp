// The monkey's pranks.
#include "Players/Monkey.h"

#include "Driver/Widgets.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/BoxCollider.h"
#include "Players/CarefulStrategy.h"
#include "Run/ProgressWatch.h"

namespace Quillmoor::Playtest {
namespace {

constexpr int LONGEST_FIT = 40;        // Pranks.
constexpr float LONGEST_SOBRIETY = 12; // Seconds.

enum class Prank { Tap, Flick, Hover, RightClick, Scroll, Widget, Pause, Wait };
// One weight for each Prank, in the order of the enum, because the picked index is cast straight
// to a Prank. The weights add up to 81, so a tap comes up in 30 of 81 pranks. A new prank needs
// its weight at the same place.
const std::vector<float> PRANK_WEIGHTS{30, 30, 5, 4, 1, 2, 1, 8};

} // namespace

Monkey::Monkey(GameDriver& driver, Dice& dice, const ProgressWatch& progress)
    : _driver(driver)
    , _dice(dice)
    , _progress(progress)
    , _gestures(driver)
    , _sober(driver, std::make_unique<CarefulStrategy>(dice))
{
}

// Each prank of a fit sets _soberUntil anew, so only the last one counts. Sober play ends by
// progress and not by the clock: if the last prank sets 100 and progress was last seen at 95,
// _sober plays on, however late it gets, until progress is recorded at 100 or later. Then the next
// fit is drawn.
void Monkey::Act()
{
    if (_pranksLeft > 0) {
        Misbehave();
        --_pranksLeft;
        _soberUntil = _driver.Seconds() + _dice.Between(0.0f, LONGEST_SOBRIETY);
    } else if (_progress.LastProgress() < _soberUntil) {
        _sober.Act();
    } else {
        _pranksLeft = _dice.Between(1, LONGEST_FIT);
        Idle(_dice.Chance(0.1f) ? 1800 : 60); // The long wait reaches into the middle of a scene.
    }
}

void Monkey::Misbehave()
{
    switch (static_cast<Prank>(_dice.PickWeighted(PRANK_WEIGHTS))) {
    case Prank::Tap:
        _driver.MovePointer(Somewhere());
        _driver.Press();
        Idle(_dice.Chance(0.1f) ? 80 : 3);
        _driver.Release();
        break;
    case Prank::Flick:
        Flick();
        break;
    case Prank::Hover:
        _driver.MovePointer(Somewhere());
        Idle(80);
        break;
    case Prank::RightClick:
        _driver.Press(PointerButton::Secondary);
        _driver.Release(PointerButton::Secondary);
        break;
    case Prank::Scroll:
        _driver.Scroll(_dice.Between(-3.0f, 3.0f));
        break;
    case Prank::Widget:
        // The list may be empty, and there must be something to pick from.
        if (const std::vector<PointerTarget*> widgets = _gestures.WidgetsInReach(); !widgets.empty()) {
            _gestures.TapAt(MiddleOf(*_dice.Pick(widgets)));
        }
        break;
    case Prank::Pause:
        Pause();
        break;
    case Prank::Wait:
        Idle(45);
        break;
    }
    // At least one frame passes after every prank, even when no widget was in reach.
    Idle(3);
}

void Monkey::Flick()
{
    const Vec2 from = Somewhere();
    _driver.MovePointer(from);
    _driver.Press();
    _gestures.Glide(from, Somewhere(), _dice.Between(1, 12));
    if (_dice.Chance(0.5f)) {
        Idle(25);
    }
    // Here the secondary button goes down and up while the first is still held.
    if (_dice.Chance(0.1f)) {
        _driver.Press(PointerButton::Secondary);
        _driver.Release(PointerButton::Secondary);
    }
    _driver.Release();
}

void Monkey::Pause()
{
    _gestures.Click(Widgets::PAUSE);
    Idle(30);
    // Resume stands twice in the list, so it is picked half of the time, and the other two a
    // quarter each.
    _gestures.Click(_dice.Pick(std::vector{Widgets::RESUME, Widgets::RESUME, Widgets::SETTINGS, Widgets::EXIT}));
}

Vec2 Monkey::Somewhere()
{
    const Vec2 size = _driver.ScreenSize();
    const Vec2 anywhere{_dice.Between(0.0f, size.x), _dice.Between(0.0f, size.y)};
    if (_dice.Chance(0.15f)) {
        return anywhere;
    }
    const Camera* camera = Camera::FindMain();
    const bool isBehindWindow = Time::Scale() == 0;
    // With time stopped, the pointer goes for widgets and not for colliders.
    if (camera && !BoxCollider::All().empty() && !isBehindWindow) {
        const Vec2 point = camera->WorldToScreenPoint(_dice.Pick(BoxCollider::All())->WorldBounds().center);
        // A collider may lie outside the camera's view, so the point is brought back to the
        // screen's edge.
        return glm::clamp(point, Vec2(0), size);
    }
    const std::vector<PointerTarget*> widgets = _gestures.WidgetsInReach();
    return widgets.empty() ? anywhere : MiddleOf(*_dice.Pick(widgets));
}

} // namespace Quillmoor::Playtest
