// Reads input events.
#include "Engine/Platform/SdlInput.h"

#include "Engine/Platform/Keyboard.h"
#include "Engine/Platform/Pointer.h"
#include "Engine/Platform/Screen.h"

#include <SDL.h>

namespace Engine {

namespace {

// A laptop's touchpad reports fingers too, but it moves the mouse.
bool IsTouchpad(SDL_TouchID device)
{
    // SDL must not be asked about a device that it does not list.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // A device that is not in the list falls through to false, and its fingers count as
        // touches on the screen.
        if (SDL_GetTouchDevice(i) == device) {
            const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
            return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
        }
    }
    return false;
}

} // namespace

SdlInput::SdlInput(PointerFeed& pointer, KeyboardFeed& keyboard, const Screen& screen)
    : _pointer(pointer)
    , _keyboard(keyboard)
    , _screen(screen)
{
}

void SdlInput::Handle(const SDL_Event& event, Vec2 windowSize)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under this id. HandleFinger takes the touches
        // themselves, so letting these through would count each one twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            MoveTo(Vec2(event.motion.x, event.motion.y) / windowSize, false);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto& mouse = event.button;
            mouse.which != SDL_TOUCH_MOUSEID && (mouse.button == SDL_BUTTON_LEFT || mouse.button == SDL_BUTTON_RIGHT)) {
            const auto button = mouse.button == SDL_BUTTON_LEFT ? PointerButton::Main : PointerButton::Secondary;
            // The move goes first because the feed stores its latest position with each button
            // change.
            MoveTo(Vec2(mouse.x, mouse.y) / windowSize, false);
            event.type == SDL_MOUSEBUTTONDOWN ? _pointer.Press(button) : _pointer.Release(button);
        }
        break;
    case SDL_MOUSEWHEEL:
        _pointer.ScrollBy(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event);
        break;
    case SDL_KEYDOWN:
        // Codes below SDLK_DELETE, which is 127, fit in a char; arrows and function keys lie far
        // above. Skipping repeats makes a held key count once.
        if (event.key.repeat == 0 && event.key.keysym.sym < SDLK_DELETE) {
            _keyboard.Press(static_cast<char>(event.key.keysym.sym));
        }
        break;
    case SDL_WINDOWEVENT:
        // The release would go to another window.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _pointer.ReleaseAll();
            // With the finger forgotten, its later lift is ignored and the next finger to go down
            // can take over.
            _finger.reset();
        }
        break;
    default:
        break;
    }
}

void SdlInput::HandleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID || IsTouchpad(finger.touchId)) {
        return;
    }
    if (event.type == SDL_FINGERDOWN && !_finger) {
        _finger = finger.fingerId;
    }
    // An empty _finger equals no id, so this also drops the motion and lift of fingers that were
    // never adopted.
    if (_finger != finger.fingerId) {
        return;
    }

    MoveTo({finger.x, finger.y}, true);
    if (event.type == SDL_FINGERDOWN) {
        _pointer.Press();
    } else if (event.type == SDL_FINGERUP) {
        _pointer.Release();
        // A second finger that is still down does not take over; only a new SDL_FINGERDOWN is
        // adopted.
        _finger.reset();
    }
}

void SdlInput::MoveTo(Vec2 fraction, bool isTouch)
{
    // Fractions run down from the top and the pointer's pixels run up from the bottom. On a 1280
    // by 720 screen, (0.25, 0.25) becomes (320, 540).
    _pointer.MoveTo(Vec2(fraction.x, 1 - fraction.y) * _screen.Size(), isTouch);
}

} // namespace Engine
