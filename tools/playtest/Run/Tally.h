// Counts one run's moves, attempts, deaths and scripts into the report.
#pragma once

#include "Driver/GameDriver.h"
#include "Run/Report.h"

namespace Quillmoor::Playtest {

class Tally final : public IObserver {
public:
    Tally(const GameDriver& driver, Report& report, int lastChapter);

    bool HasReachedLastChapter() const { return _hasReachedLastChapter; }

    void OnFrameEnded() override;
    void OnMove(const MoveRecord& move) override;

private:
    void NoteChapter(int chapter);

    const GameDriver& _driver;
    Report& _report;
    int _lastChapter;
    bool _hasReachedLastChapter = false;
    std::optional<int> _attemptedChapter; // None before the first map, and after a death.
    const std::type_info* _script = nullptr;
};

} // namespace Quillmoor::Playtest
