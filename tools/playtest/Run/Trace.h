// Writes one line of JSON for every move. docs/playtest.md describes the lines.
#pragma once

#include "Driver/GameDriver.h"

#include <ostream>

namespace Quillmoor::Playtest {

// One trace may follow run after run.
class Trace final : public IObserver {
public:
    explicit Trace(std::ostream& output)
        : _output(output)
    {
    }

    void OnSceneEntered() override { _isNewVisit = true; }
    void OnMove(const MoveRecord& move) override;

private:
    std::ostream& _output;
    int _visit = 0;
    bool _isNewVisit = true;
};

} // namespace Quillmoor::Playtest
