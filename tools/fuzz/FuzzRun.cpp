// Continues from a saved run: the record is either refused and left alone, or can be played.
#include "Engine/Core/Random.h"
#include "Fuzzing.h"
#include "Game/Core/Save/SaveService.h"
#include "Game/Core/Save/SaveStorage.h"
#include "Game/Core/SessionService.h"
#include "Players/CarefulStrategy.h"
#include "Players/Player.h"
#include "Run/ProgressWatch.h"

namespace Quillmoor::Fuzz {
namespace {

using namespace Playtest;

// Scripts are where a player can be trapped, so their decks are played much further than the others.
constexpr int MOVE_BUDGET = 200;
constexpr int PLAIN_MOVE_COST = 50;

class RunFuzzer final : IObserver {
public:
    RunFuzzer()
    {
        _game.AddObserver(_progress);
        _game.AddObserver(*this);
    }
    ~RunFuzzer() override { fmt::print(stderr, "{} records were accepted and played\n", _played); }

    void Try(std::string_view record)
    {
        const std::string key = SaveStorage::GetSlotPath(0);
        auto& store = _game.Service<Preferences>();
        store.SetString(key, record);
        Random::Seed(0);
        _game.Service<SaveService>().ContinueGame();
        _game.Step();

        if (_game.CurrentPlace() == Place::Menu) {
            Require(store.GetString(key) == record, "a refused record is left as it is");
        } else {
            Require(_game.CurrentPlace() == Place::Map, "the map comes up");
            PlayNextPoint();
            LeaveRun();
            ++_played;
        }
        Require(Log::ErrorCount() == 0, "no error is logged");
    }

private:
    void OnMove(const MoveRecord& move) override { _spent += move.isScripted ? 1 : PLAIN_MOVE_COST; }

    void PlayNextPoint()
    {
        Dice dice(0);
        PatientPlayer player(_game, std::make_unique<CarefulStrategy>(dice));
        _spent = 0;
        while (_spent == 0 || (_spent < MOVE_BUDGET && _game.CurrentPlace() == Place::Stage)) {
            player.Act();
            Require(Log::ErrorCount() == 0, "no error is logged");
            Require(!_progress.IsStuck(), "the player can always go on");
        }
    }

    // A scene that is still loading does not hear the request.
    void LeaveRun()
    {
        while (_game.CurrentPlace() != Place::Menu) {
            _game.Service<SessionService>().FinishSession();
            _game.Step();
        }
    }

    RunningGame _game;
    ProgressWatch _progress{_game};
    int _spent = 0;
    int _played = 0;
};

} // namespace
} // namespace Quillmoor::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static Quillmoor::Fuzz::RunFuzzer fuzzer;
    fuzzer.Try({data, size});
    return 0;
}
