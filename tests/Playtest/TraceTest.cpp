// What the playtester writes for scripts outside to read.
#include "Run/Trace.h"

#include "Game/Cards/Model/BaseCard.h"
#include "Journeys/JourneyTest.h"
#include "Run/Batch.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Quillmoor::Playtest {
namespace {

using Json = nlohmann::json;

// Trace lines are read back as JSON and compared with what was done on the board. TraceTest drives
// real pointer gestures through the game, with a trace that writes into a string, and reads one
// line after a gesture. The batch tests need no fixture: they call PlayBatch, and compare the
// traces of seeded runs or the reports of runs that share a data folder.
class TraceTest : public JourneyTest {
protected:
    // The line of the move that is under way.
    Json FinishMove()
    {
        // Gives the move time to end, so that its line has been written. Exactly one line must be
        // waiting: the parser throws on empty text and on a second object after the first.
        driver.Wait(2);
        const std::string line = output.str();
        // Empties the stream, or the next call would read this line again.
        output.str("");
        return Json::parse(line);
    }

    Vec2 PlaceOf(int id) { return gestures.Aim(*driver.CurrentVisit()->CardOf(id)).value(); }

    // Leaves the button down at the end, so the caller decides whether the card is dropped or the
    // move cancelled.
    void Pick(Vec2 from, Vec2 to)
    {
        driver.MovePointer(from);
        driver.Press();
        driver.Wait(0.5f);
        gestures.Glide(from, to, 10);
        driver.Step(3);
    }

    std::ostringstream output;
    // Writes into output, which must therefore be declared first.
    Trace trace{output};
};

TEST_F(TraceTest, TellsTapsDropsRefusalsAndCancelledMovesApart)
{
    Board board;
    // Plays on until a stage outside any script offers what the gestures need: a weapon as the
    // first card in the hand and at least one face-down card on the desk. The board is read only
    // while a move is awaited.
    ASSERT_TRUE(PlayUntil(careful, [&] {
        if (!driver.AwaitsMove() || driver.ScriptType()) {
            return false;
        }
        board = driver.CurrentVisit()->ReadBoard();
        return !board.isShop && !board.hand.empty() && board.hand[0].kind == Kind::Weapon &&
               std::ranges::count(board.DeskCards(), false, &CardFacts::isOpen) > 0;
    }));
    driver.Wait(1);
    // Added only now, so that the moves made on the way here leave no lines in the output.
    driver.AddObserver(trace);
    const int weapon = board.hand[0].id;
    // false sorts before true, so the smallest isOpen belongs to a face-down card. The condition
    // above makes sure that there is one.
    const int hidden = std::ranges::min(board.DeskCards(), {}, &CardFacts::isOpen).id;
    const int discard = board.FindFunction(Kind::Discard)->id;
    const auto expectNothingDone = [this](int card, const Json& onto) {
        const Json line = FinishMove();
        EXPECT_EQ(line["card"], card);
        EXPECT_EQ(line["onto"], onto);
        EXPECT_EQ(line["after"], line["before"]);
    };

    // A tap on the weapon is told as a drop on the hero, and a weapon on a face-down card is told
    // with that card's id. Both are refused, yet each leaves a line with equal states.
    gestures.Make({weapon, std::nullopt});
    expectNothingDone(weapon, "hero");
    gestures.Make({weapon, hidden});
    expectNothingDone(weapon, hidden);

    // Picked up and let go where it lay, the card has no target, so "onto" is null.
    Pick(PlaceOf(hidden), PlaceOf(hidden));
    driver.Release();
    expectNothingDone(hidden, nullptr);

    // The secondary button is pressed while the card hangs over the discard. The later release
    // must then count as no drop, and the line names no target.
    Pick(PlaceOf(weapon), PlaceOf(discard));
    driver.Press(PointerButton::Secondary);
    driver.Release(PointerButton::Secondary);
    driver.Release();
    expectNothingDone(weapon, nullptr);

    // The same two cards again, now without cancelling: this time the weapon goes, and the hand is
    // one card shorter.
    gestures.Make({weapon, discard});
    const Json line = FinishMove();
    EXPECT_EQ(line["onto"], "discard");
    EXPECT_EQ(line["outcome"], "continue");
    EXPECT_EQ(line["scripted"], false);
    EXPECT_EQ(line["before"]["desk"].size(), 12U);
    EXPECT_EQ(line["before"]["hand"][0], (Json{{"id", weapon},
                                               {"open", true},
                                               {"kind", "weapon"},
                                               {"damage", board.hand[0].damage},
                                               {"durability", board.hand[0].durability},
                                               {"noDamageBack", board.hand[0].noDamageBack}}));
    EXPECT_EQ(line["after"]["hand"].size(), board.hand.size() - 1);
}

// Run n of a batch plays with the seed plus n, counted from 0: the second run from seed 5 must
// equal the first from seed 6, and differ from the first from seed 5.
TEST(BatchTest, TheSameSeedGivesTheSameRun)
{
    const auto lastRunOf = [](std::uint64_t seed, int runs) {
        std::stringstream trace;
        const Report report =
            PlayBatch({.player = PlayerKind::Random, .seed = seed, .runs = runs, .chapters = 1, .trace = &trace});
        EXPECT_EQ(report.finished, runs);

        std::vector<Json> moves;
        for (std::string line; std::getline(trace, line);) {
            moves.push_back(Json::parse(line));
        }
        // A move has exactly one line, so the report and the trace must agree on the count.
        EXPECT_EQ(std::ssize(moves), report.moves);
        // A passage's line still shows the deck that it leaves.
        EXPECT_EQ(moves.back()["outcome"], "passage");
        EXPECT_EQ(moves.back()["after"]["desk"], moves.back()["before"]["desk"]);
        // Taken out so that the place of a visit within its batch does not enter the comparison.
        moves.back().erase("visit");
        return moves.back();
    };
    const Json secondRun = lastRunOf(5, 2);
    EXPECT_EQ(secondRun, lastRunOf(6, 1));
    EXPECT_NE(secondRun, lastRunOf(5, 1));
}

// Three batches share one folder. The first finds no run to continue and makes no move, which
// still counts as clean. The second starts a new game and leaves a run behind, and the third
// continues it.
TEST(BatchTest, ContinuesOnlyFromAStoredRun)
{
    const VirtualPlatform folderKeeper;
    BatchOptions options{.minutes = 0.5, .pressesContinue = true, .device = {.dataFolder = folderKeeper.DataFolder()}};
    const Report withoutRun = PlayBatch(options);
    EXPECT_EQ(withoutRun.continued, 0);
    EXPECT_EQ(withoutRun.moves, 0);
    EXPECT_TRUE(withoutRun.IsClean());

    options.pressesContinue = false;
    // Its report is not needed; what matters is the run that it stores. Half a minute is not
    // expected to finish a chapter, so there is something left to continue.
    PlayBatch(options);
    options.pressesContinue = true;
    const Report withRun = PlayBatch(options);
    EXPECT_EQ(withRun.continued, 1);
    EXPECT_EQ(withRun.finished, 0);
    // One entry for a chapter: the continued run counts as an attempt at the first, and the other
    // three were not reached.
    EXPECT_EQ(withRun.attempts, (std::vector{1, 0, 0, 0}));
}

} // namespace
} // namespace Quillmoor::Playtest
