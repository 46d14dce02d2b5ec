// Notices whether the game moves on: a new scene, a move that changes the board, a line of dialogue, a point chosen.
#pragma once

#include "Driver/GameDriver.h"

namespace Quillmoor::Playtest {

class ProgressWatch final : public IObserver {
public:
    explicit ProgressWatch(const GameDriver& driver)
        : _driver(driver)
    {
    }

    // By the driver's clock.
    double LastProgress() const { return _lastProgress; }
    bool IsStuck() const { return _driver.Seconds() - _lastProgress >= STUCK_AFTER; }

    void OnSceneEntered() override { _lastProgress = _driver.Seconds(); }
    void OnFrameEnded() override;
    void OnMove(const MoveRecord& move) override;

private:
    static constexpr double STUCK_AFTER = 120;

    const GameDriver& _driver;
    double _lastProgress = 0;
    bool _wasTyping = false;
    bool _awaitedPoint = false;
};

} // namespace Quillmoor::Playtest
