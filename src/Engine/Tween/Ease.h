// Easing curves.
#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    InOutSine,
    OutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// 0 gives 0 and 1 gives 1; in between, some eases overshoot.
float Evaluate(Ease ease, float t);

} // namespace Engine
