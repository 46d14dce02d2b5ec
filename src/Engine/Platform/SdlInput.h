// Turns SDL's mouse, finger and key events into the pointer's and the keyboard's.
#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Engine {

class KeyboardFeed;
class PointerFeed;
class Screen;

class SdlInput {
public:
    SdlInput(PointerFeed& pointer, KeyboardFeed& keyboard, const Screen& screen);

    // Mouse events are in the window's own units, which on a high-DPI display are larger than pixels.
    void Handle(const SDL_Event& event, Vec2 windowSize);

private:
    void HandleFinger(const SDL_Event& event);
    // From fractions of the window, measured from its top left corner.
    void MoveTo(Vec2 fraction, bool isTouch);

    PointerFeed& _pointer;
    KeyboardFeed& _keyboard;
    const Screen& _screen;
    // The first finger down is the main button; the others are ignored until it lifts.
    std::optional<std::int64_t> _finger;
};

} // namespace Engine
