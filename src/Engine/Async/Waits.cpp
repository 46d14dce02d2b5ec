// Waits on the frame loop.
#include "Engine/Async/Waits.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"

namespace Engine {

// Turns each delay into a deadline in the current world's wait list and hands back a task that
// finishes when that deadline passes. An update of the list completes the due waits, which resumes
// their waiters inside the call. A clock that a wait does not use keeps its default of 0, so it
// holds nothing back once that clock reads 0 or more.
Task<> Delay(float seconds)
{
    return World::Current().Waits().Add({.frame = Time::Frame() + 1, .gameTime = Time::Now() + seconds});
}

Task<> RealDelay(float seconds)
{
    return World::Current().Waits().Add({.frame = Time::Frame() + 1, .realTime = Time::RealNow() + seconds});
}

Task<> NextFrame()
{
    return DelayFrames(1);
}

Task<> DelayFrames(int frames)
{
    return World::Current().Waits().Add({.frame = Time::Frame() + std::max(frames, 1)});
}

Task<> WaitList::Add(Deadline deadline)
{
    return _waits.emplace_back(deadline).source.GetTask();
}

void WaitList::Update()
{
    // By index: resumed tasks add waits.
    for (std::size_t i = 0; i < _waits.size();) {
        const Deadline deadline = _waits[i].deadline;
        if (Time::Frame() < deadline.frame || Time::Now() + Time::TOLERANCE < deadline.gameTime ||
            Time::RealNow() + Time::TOLERANCE < deadline.realTime) {
            ++i;
            continue;
        }
        // Taken out of the list before it completes, since a resumed task may add waits and so
        // move the vector's elements. The index stays put because the next wait slides into it.
        const TaskSource source = std::move(_waits[i].source);
        _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(i));
        source.Complete();
    }
}

} // namespace Engine
