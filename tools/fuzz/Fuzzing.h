// What the two fuzz targets share.
#pragma once

#include "Driver/GameDriver.h"
#include "Engine/Core/Log.h"

#include <cstdlib>

namespace Quillmoor::Fuzz {

// libFuzzer keeps the input on which the process aborts.
inline void Require(bool holds, std::string_view promise)
{
    if (!holds) {
        fmt::print(stderr, "Broken promise: {}\n", promise);
        std::abort();
    }
}

// One game, at the main menu, serves every input: reading the content costs far more than a record does.
class RunningGame : public Playtest::GameDriver {
public:
    RunningGame()
        : GameDriver({.step = STEP})
    {
        Log::SetPrintLevel(Log::Level::Error);
        Wait(1);
    }

private:
    // Coarse, for speed, but short enough for a press and a release to make a tap.
    static constexpr float STEP = 0.05f;
};

} // namespace Quillmoor::Fuzz
