// Measures game time and real time from the moment it is started.
#pragma once

#include "Engine/Core/Time.h"

namespace Quillmoor {

class CountdownTimer {
public:
    void Start()
    {
        _startScaleTime = Engine::Time::Now();
        _startUnscaleTime = Engine::Time::RealNow();
    }

    float MeasureTime() const { return static_cast<float>(Engine::Time::Now() - _startScaleTime); }
    float MeasureUnscaleTime() const { return static_cast<float>(Engine::Time::RealNow() - _startUnscaleTime); }
    bool IsPassed(float value) const { return value <= MeasureTime() + Engine::Time::TOLERANCE; }
    bool IsUnscalePassed(float value) const { return value <= MeasureUnscaleTime() + Engine::Time::TOLERANCE; }

private:
    // Doubles, which keep their precision however long the game has been running.
    double _startScaleTime = 0;
    double _startUnscaleTime = 0;
};

} // namespace Quillmoor
