// Easing curves.
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Sine(float t)
{
    return 1 - std::cos(t * PI / 2);
}
float Quad(float t)
{
    return t * t;
}
float Cubic(float t)
{
    return t * t * t;
}

// Dips below 0 before it climbs, since the bracket is negative until t reaches about 0.63:
// halfway, 0.25 * (1.351 - 1.702) gives about -0.09.
float Back(float t)
{
    constexpr float PULL = 1.70158f; // Overshoots by a tenth.
    return t * t * ((PULL + 1) * t - PULL);
}

// Runs the curve backwards and upside down, so a slow start becomes a slow end: Out(Quad, 0.25) is
// 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t)
{
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t)
{
    // The halves meet at 0.5 because `in` gives 1 at 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A fall and three hops, each a quarter as high as the one before.
float OutBounce(float t)
{
    const float x = t * 2.75f;
    if (x < 1) {
        return x * x;
    }
    const float halfWidth = x < 2 ? 0.5f : (x < 2.5f ? 0.25f : 0.125f);
    // The hops touch down at x = 1, 2, 2.5 and 2.75, so their middles lie at 1.5, 2.25 and 2.625.
    const float fromPeak = x - (3 - 3 * halfWidth);
    return 1 + fromPeak * fromPeak - halfWidth * halfWidth;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // Pins both ends, which not every formula meets: OutExpo would stop at 1 - 1/1024.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::OutElastic:
        return 1 - std::exp2(-10 * t) * std::cos(t * 20 * PI / 3);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

} // namespace Engine
