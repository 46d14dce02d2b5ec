// Counts a run.
#include "Run/Tally.h"

#include "Engine/Core/TypeName.h"

namespace Quillmoor::Playtest {

// Follows one run and adds to the shared report. Frames bring chapters and scripts, moves bring
// moves and deaths. Both sides share _attemptedChapter, which makes a chapter one attempt until a
// death clears it.
Tally::Tally(const GameDriver& driver, Report& report, int lastChapter)
    : _driver(driver)
    , _report(report)
    , _lastChapter(lastChapter)
{
}

void Tally::OnFrameEnded()
{
    if (_driver.CurrentPlace() == Place::Map) {
        NoteChapter(_driver.Chapter());
    }
    const std::type_info* script = _driver.ScriptType();
    // The type is stored on every frame, so a name is looked up only when the script changes.
    if (std::exchange(_script, script) != script && script) {
        const std::string name = TypeName(*script);
        if (std::ranges::count(_report.scripts, name) == 0) {
            _report.scripts.push_back(name);
        }
    }
}

void Tally::NoteChapter(int chapter)
{
    if (chapter >= _lastChapter) {
        _hasReachedLastChapter = true;
    } else if (std::exchange(_attemptedChapter, chapter) != chapter) {
        _report.CoverChapters(chapter + 1);
        ++_report.attempts[static_cast<std::size_t>(chapter)];
    }
}

void Tally::OnMove(const MoveRecord& move)
{
    ++_report.moves;
    if (move.outcome == Outcome::Dead && _attemptedChapter) {
        ++_report.deaths[static_cast<std::size_t>(*std::exchange(_attemptedChapter, std::nullopt))];
    }
}

} // namespace Quillmoor::Playtest
