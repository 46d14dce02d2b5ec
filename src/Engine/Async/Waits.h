// Waits on the frame loop. Each lasts at least until the next frame.
#pragma once

#include "Engine/Async/Task.h"

#include <cstdint>
#include <vector>

namespace Engine {

// In game time: stands still while the time scale is 0.
Task<> Delay(float seconds);
Task<> RealDelay(float seconds);
Task<> NextFrame();
Task<> DelayFrames(int frames);

// The world's pending waits.
class WaitList {
public:
    struct Deadline {
        std::int64_t frame = 0;
        double gameTime = 0;
        double realTime = 0;
    };

    Task<> Add(Deadline deadline);
    // Resumes what is due, in the order it was added.
    void Update();

private:
    struct Wait {
        Deadline deadline;
        TaskSource source;
    };

    std::vector<Wait> _waits;
};

} // namespace Engine
