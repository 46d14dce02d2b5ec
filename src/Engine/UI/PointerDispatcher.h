// Turns the mouse or a finger into hovers, presses, drags and clicks on the topmost target.
#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class Pointer;
class PointerTarget;

class PointerDispatcher {
public:
    void Add(PointerTarget& target) { _targets.push_back(&target); }
    void Remove(PointerTarget& target);

    // Those that are enabled.
    const std::vector<PointerTarget*>& Targets() const { return _targets; }
    // Whether it answers or only blocks.
    PointerTarget* TargetAt(Vec2 point) const;
    // A press becomes a drag once it has moved `dragDistance` pixels.
    void Dispatch(const Pointer& pointer, float dragDistance);

private:
    void Drag(Vec2 point, float dragDistance);
    void Show(PointerTarget* hovered, bool isPressed);

    // A target takes itself out of all of these as it is disabled.
    std::vector<PointerTarget*> _targets;
    PointerTarget* _hovered = nullptr;
    PointerTarget* _pressed = nullptr;
    bool _isShownPressed = false;
    Vec2 _pressPoint{0};
};

} // namespace Engine
