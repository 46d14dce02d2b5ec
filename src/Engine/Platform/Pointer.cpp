// Spreads the pointer's events over frames.
#include "Engine/Platform/Pointer.h"

#include <utility>

namespace Engine {

// Records moves and button changes as they arrive, then lets BeginFrame replay at most one button
// change per frame, with the place it happened, before the pointer catches up with the latest
// place.
void PointerFeed::MoveTo(Vec2 position, bool isTouch)
{
    _latest = {position, isTouch};
}

void PointerFeed::Press(PointerButton button)
{
    Queue(button, true);
}

void PointerFeed::Release(PointerButton button)
{
    Queue(button, false);
}

void PointerFeed::ReleaseAll()
{
    Release(PointerButton::Main);
    Release(PointerButton::Secondary);
}

void PointerFeed::Queue(PointerButton button, bool isHeld)
{
    // A repeated state is dropped, so the queued changes of one button alternate. BeginFrame
    // relies on this when it flips the held state instead of reading it from the queue.
    if (std::exchange(_latestHeld[static_cast<std::size_t>(button)], isHeld) != isHeld) {
        _changes.push_back({button, _latest});
    }
}

void PointerFeed::BeginFrame()
{
    _scroll = std::exchange(_pendingScroll, 0.0f);
    _changed.reset();

    Place place = _latest;
    if (!_changes.empty()) {
        const Change change = _changes.front();
        _changes.erase(_changes.begin());
        _held[static_cast<std::size_t>(change.button)] = !IsHeld(change.button);
        _changed = change.button;
        place = change.place;
    }
    _position = place.position;
    _isTouch = place.isTouch;
}

} // namespace Engine
