// What a hand does: it finds where on the screen a thing can be touched, and taps or drags there.
#pragma once

#include "Driver/GameDriver.h"

#include <string_view>

namespace Engine {
class PointerTarget;
}

namespace Quillmoor::Playtest {

// A tap on a card, which pairs it with the hero, or a drag of it onto another card.
struct Move {
    bool operator==(const Move&) const = default;

    int card = 0;
    std::optional<int> onto;
};

// Each gesture runs the frames that it takes. One that gives false found nothing to touch.
class Gestures {
public:
    explicit Gestures(GameDriver& driver)
        : _driver(driver)
    {
    }

    // A point of the screen where a press would hit the card or map point, and nothing before it.
    std::optional<Vec2> Aim(const Component& thing) const;
    // The widgets whose middle nothing covers.
    std::vector<PointerTarget*> WidgetsInReach() const;
    PointerTarget* FindWidget(std::string_view name) const;

    void TapAt(Vec2 position);
    // Takes the pointer along a straight line.
    void Glide(Vec2 from, Vec2 to, int frames);
    bool Tap(const Ref<Component>& thing);
    bool Drag(const Ref<Component>& thing, const Ref<Component>& onto);
    bool Click(std::string_view widgetName);
    bool Make(const Move& move);

private:
    std::optional<Vec2> Reach(const Ref<Component>& thing);

    GameDriver& _driver;
};

Vec2 MiddleOf(const PointerTarget& widget);

} // namespace Quillmoor::Playtest
