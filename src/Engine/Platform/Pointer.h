// The mouse or the first finger, as the game sees it in one frame.
#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

enum class PointerButton { Main, Secondary };

class Pointer {
public:
    // In screen pixels, from the bottom left.
    Vec2 Position() const { return _position; }
    bool WentDown(PointerButton button = PointerButton::Main) const { return _changed == button && IsHeld(button); }
    bool WentUp(PointerButton button = PointerButton::Main) const { return _changed == button && !IsHeld(button); }
    bool IsHeld(PointerButton button = PointerButton::Main) const { return _held[static_cast<std::size_t>(button)]; }
    // Notches of the wheel in this frame; positive is away from the player.
    float Scroll() const { return _scroll; }
    // A lifted finger hovers over nothing, although it keeps its last position.
    bool IsTouch() const { return _isTouch; }

protected:
    Vec2 _position{-1};
    std::array<bool, 2> _held{};
    std::optional<PointerButton> _changed;
    float _scroll = 0;
    bool _isTouch = false;
};

// The platform's side of the pointer. However fast they come, every press and every release gets a frame of its own,
// in order and at the position where it happened.
class PointerFeed : public Pointer {
public:
    void MoveTo(Vec2 position, bool isTouch = false);
    void Press(PointerButton button = PointerButton::Main);
    void Release(PointerButton button = PointerButton::Main);
    void ReleaseAll();
    void ScrollBy(float notches) { _pendingScroll += notches; }

    void BeginFrame();

private:
    struct Place {
        Vec2 position{-1};
        bool isTouch = false;
    };
    struct Change {
        PointerButton button;
        Place place;
    };

    void Queue(PointerButton button, bool isHeld);

    Place _latest;
    std::array<bool, 2> _latestHeld{};
    std::vector<Change> _changes;
    float _pendingScroll = 0;
};

} // namespace Engine
