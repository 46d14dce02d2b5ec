// The game clock, which follows the time scale, and the real clock. Both move once a frame.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
public:
    static double Now() { return _now; }
    static double RealNow() { return _realNow; }
    static float Delta() { return _delta; }
    static float RealDelta() { return _realDelta; }
    static std::int64_t Frame() { return _frame; }

    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    // Frames that add up to a duration may fall short of it by rounding.
    static constexpr double TOLERANCE = 1e-5;

private:
    friend class World;

    static void Reset()
    {
        _now = _realNow = 0;
        _delta = _realDelta = 0;
        _frame = 0;
        _scale = 1;
    }

    static void Advance(float realDelta)
    {
        _realDelta = realDelta;
        _delta = realDelta * _scale;
        _realNow += _realDelta;
        _now += _delta;
        ++_frame;
    }

    static inline double _now = 0;
    static inline double _realNow = 0;
    static inline float _delta = 0;
    static inline float _realDelta = 0;
    static inline float _scale = 1;
    static inline std::int64_t _frame = 0;
};

} // namespace Engine
