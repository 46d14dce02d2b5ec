// Questions about a screen resolution.
#pragma once

#include "Engine/Platform/Display.h"

#include <cmath>
#include <string>

namespace Quillmoor {

// Answers by plain calculation on width and height and keeps no state, so its functions can be
// called in any order.
class ResolutionExtensions {
public:
    using Resolution = Engine::Resolution;

    static std::string ToDropdownFormat(Resolution size)
    {
        return std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    static bool Is_16x9(Resolution size) { return HasAspect(size, 1.7777778f); }
    static bool Is_16x10(Resolution size) { return HasAspect(size, 1.6f); }
    static bool Is_4x3(Resolution size) { return HasAspect(size, 1.3333334f); }

    // Whatever the refresh rates.
    static bool IsEqualTo(Resolution size, Resolution other)
    {
        return size.width == other.width && size.height == other.height;
    }
    static bool IsCurrentResolution(Resolution size, const Engine::IDisplay& display)
    {
        return IsEqualTo(size, display.CurrentResolution());
    }

private:
    static bool HasAspect(Resolution size, float aspect)
    {
        // The casts matter, as whole-number division would turn 1366x768 into 1. As floats it
        // gives about 1.7786, within 0.01 of 1.7778, so it counts as 16:9. A height of zero gives
        // infinity or NaN, which matches no aspect.
        return std::abs(static_cast<float>(size.width) / static_cast<float>(size.height) - aspect) < 0.01f;
    }
};

} // namespace Quillmoor
