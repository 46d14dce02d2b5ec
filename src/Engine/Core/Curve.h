// A designer's curve: straight lines between (time, value) keys, flat beyond its ends.
#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

struct Curve {
    std::vector<Vec2> keys; // In ascending time.

    float Evaluate(float time) const
    {
        const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
        if (next == keys.begin()) {
            return keys.empty() ? 0 : next->y;
        }
        const Vec2 last = *(next - 1);
        return next == keys.end() ? last.y : Lerp(last.y, next->y, (time - last.x) / (next->x - last.x));
    }
};

} // namespace Engine
