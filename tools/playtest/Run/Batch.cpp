// The run loop.
#include "Run/Batch.h"

#include "Driver/Widgets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Players/CarefulStrategy.h"
#include "Players/Monkey.h"
#include "Players/RandomStrategy.h"
#include "Run/ProgressWatch.h"
#include "Run/Shots.h"
#include "Run/Tally.h"
#include "Run/Trace.h"

#include <chrono>

namespace Quillmoor::Playtest {
namespace {

// In seconds: for the menu to come up, and for it to go after a press.
constexpr float MENU_PATIENCE = 2;

// Plays one game from the menu to its end and writes the results into a report that the whole
// batch shares. The driver feeds the observers: the progress watch tells Play when to give up, and
// the tally counts and tells when the last chapter is reached. The trace and the shots join only
// when asked for. PlayBatch makes a new Run for each seed.
class Run {
public:
    Run(const BatchOptions& options, std::uint64_t seed, Report& report, Trace* trace)
        : _options(options)
        , _seed(seed)
        , _report(report)
        , _dice(seed)
        , _driver(options.device, options.folders)
        , _tally(_driver, report, options.chapters)
    {
        _driver.AddObserver(_progress);
        _driver.AddObserver(_tally);
        if (trace) {
            _driver.AddObserver(*trace);
        }
        if (!options.shotsFolder.empty()) {
            _driver.AddObserver(_shots.emplace(_driver, options.shotsFolder, seed));
        }
        // Chapters that no run attempts thus still show up as 0 in the report, but not more of
        // them than the game has.
        report.CoverChapters(std::min(options.chapters, _driver.Service<LocationStorageConfig>().LocationCount()));
    }

    // Added on destruction, so that the time counts however Play ends: by any of its returns or by
    // an exception.
    ~Run() { _report.gameSeconds += _driver.Seconds(); }

    void Play()
    {
        if (!LeaveMenu()) {
            return;
        }
        const std::unique_ptr<IPlayer> player = CreatePlayer();
        // The limit is in game time by the driver's clock, not in real time.
        while (!_tally.HasReachedLastChapter() && _driver.Seconds() < _options.minutes * 60) {
            if (Log::ErrorCount() > _errorsBefore) {
                Complain("logged an error");
                return;
            }
            if (_progress.IsStuck()) {
                ++_report.stuck;
                Complain("is stuck");
                return;
            }
            player->Act();
        }
        _report.finished += _tally.HasReachedLastChapter() ? 1 : 0;
    }

private:
    // A new game may still have to be confirmed, which the player sees to.
    bool LeaveMenu()
    {
        _driver.Wait(MENU_PATIENCE);
        Gestures(_driver).Click(_options.pressesContinue ? Widgets::CONTINUE : Widgets::NEW_GAME);
        _driver.Wait(MENU_PATIENCE);
        if (!_options.pressesContinue) {
            return true;
        }
        // Continue has to lead to the map within the patience above. Otherwise the run ends here,
        // counted in runs but neither as continued nor as finished.
        const bool hasContinued = _driver.CurrentPlace() == Place::Map;
        _report.continued += hasContinued ? 1 : 0;
        return hasContinued;
    }

    std::unique_ptr<IPlayer> CreatePlayer()
    {
        switch (_options.player) {
        case PlayerKind::Random:
            return std::make_unique<PatientPlayer>(_driver, std::make_unique<RandomStrategy>(_dice));
        case PlayerKind::Monkey:
            return std::make_unique<Monkey>(_driver, _dice, _progress);
        default:
            return std::make_unique<PatientPlayer>(_driver, std::make_unique<CarefulStrategy>(_dice));
        }
    }

    void Complain(std::string_view what)
    {
        fmt::print(stderr, "Seed {} {} after {:.0f} s: {}, chapter {}\n", _seed, what, _driver.Seconds(),
                   EnumName(_driver.CurrentPlace()), _driver.Chapter());
        if (_shots) {
            _shots->Save("failure");
        }
    }

    const BatchOptions& _options;
    std::uint64_t _seed;
    Report& _report;
    // Stands before the driver, so the count is taken before the game is built. An error logged
    // while the game starts up ends the run at the first check in Play, and errors of earlier runs
    // don't.
    int _errorsBefore = Log::ErrorCount();
    Dice _dice;
    GameDriver _driver;
    ProgressWatch _progress{_driver};
    Tally _tally;
    std::optional<Shots> _shots;
};

} // namespace

Report PlayBatch(const BatchOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    const int errorsBefore = Log::ErrorCount();
    std::optional<Trace> trace;
    if (options.trace) {
        trace.emplace(*options.trace);
    }

    Report report;
    for (; report.runs < options.runs; ++report.runs) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(report.runs);
        // This generator is shared by all runs, so it is seeded anew before the Run builds its
        // game. The player's dice get the same seed separately. Seed 5 with 3 runs plays 5, 6 and
        // 7.
        Random::Seed(seed);
        try {
            Run(options, seed, report, trace ? &*trace : nullptr).Play();
        } catch (const std::exception& error) {
            // Logging raises the error count, so an exception reaches the report through the same
            // difference as other errors do.
            Log::Error("Seed {}: {}", seed, error.what());
        }
    }
    report.errors = Log::ErrorCount() - errorsBefore;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

} // namespace Quillmoor::Playtest
