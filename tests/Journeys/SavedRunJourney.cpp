// A run is won, spent, lost and won again, and then outlives its process.
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/SessionService.h"
#include "Journeys/JourneyTest.h"

namespace Quillmoor::Playtest {
namespace {

// Wakes every enemy and never strikes back with more than a paw.
class RecklessStrategy final : public IStrategy {
public:
    // Takes the first unpriced card of the earliest kind in the list: unknown cards come first,
    // then enemies, and a passage when neither is left. On a board with an enemy and a passage it
    // taps the enemy. It uses no second card, so a weapon is not dropped on anything here.
    std::optional<Move> ChooseMove(const Board& board) override
    {
        for (const Kind kind : {Kind::Unknown, Kind::Enemy, Kind::Passage}) {
            for (const CardFacts& card : board.AllCards()) {
                if (card.kind == kind && !card.price) {
                    return Move{card.id, std::nullopt};
                }
            }
        }
        // Reached when the board has no unpriced card of these three kinds.
        return _careful.ChooseMove(board);
    }

    int ChoosePoint(const MapSight& map) override { return map.offered.back(); }

private:
    // Must stay above _careful, which is constructed from it; members are initialised in the order
    // of declaration.
    Dice _dice{1};
    CarefulStrategy _careful{_dice};
};

// Read from the services, not through the code that saves them.
struct Belongings {
    // Cards are kept by name and not by pointer, so snapshots taken before and after
    // driver.Restart() can be compared by content.
    explicit Belongings(const GameDriver& driver)
        : map(driver.Service<SessionService>().SessionNavigator().Data())
        , stats(driver.Service<CharacterStats>().GetStatsData())
        , gold(driver.Service<Wallet>().Gold().Value())
    {
        for (const InventoryItem& item : driver.Service<InventoryService>().Cards()) {
            // The cast gives null for an item that is no weapon, and its durability is then noted
            // as 0.
            const auto* weapon = dynamic_cast<const WeaponCardInventoryItem*>(item.get());
            hand.emplace_back(item->CardConfig->Name(), weapon ? weapon->Durability : 0);
        }
        for (const BaseCardConfig* card : driver.Service<LockedCardsService>().LockedCards()) {
            locked.push_back(card->Name());
        }
    }

    MapData map;
    CharacterStatsData stats;
    int gold;
    std::vector<std::pair<std::string, int>> hand;
    std::vector<std::string> locked;
};

// Keeps just the latest record. The test reads it after the run has paused, and clears it to wait
// for a fresh move.
struct LastMove final : IObserver {
    void OnMove(const MoveRecord& record) override { move = record; }

    MoveRecord move;
};

using SavedRunJourney = JourneyTest;

// The snapshots build on one another: atStart shows when a card has been unlocked, atDeath what a
// death may not take away, and saved what a restart must bring back. The phases must therefore
// stay in this order.
TEST_F(SavedRunJourney, ContinuesAtTheLastMapEntryWithAllItHad)
{
    LastMove last;
    driver.AddObserver(last);
    const auto isOnMap = [this] { return driver.AwaitsPoint(); };
    ASSERT_TRUE(ClickThrough(Widgets::NEW_GAME, Place::Map));
    const Belongings atStart(driver);

    // Only a shop unlocks a card, and only won stages pay for it.
    ASSERT_TRUE(PlayUntil(careful, [&] { return Belongings(driver).locked != atStart.locked; }));

    PatientPlayer reckless(driver, std::make_unique<RecklessStrategy>());
    ASSERT_TRUE(PlayUntil(reckless, [&] { return last.move.outcome == Outcome::Dead; }));
    // Taken before play goes on, while the services still hold the state at the death.
    const Belongings atDeath(driver);
    ASSERT_TRUE(PlayUntil(reckless, isOnMap));
    const Belongings afterDeath(driver);
    // A death leads back to the entry of the same chapter, at point -1 and with full health. The
    // gold and the locked cards stay as they were.
    EXPECT_EQ(afterDeath.map.LocationIndex, atDeath.map.LocationIndex);
    EXPECT_EQ(afterDeath.map.PointIndex, -1);
    EXPECT_EQ(afterDeath.stats.Health.Current, afterDeath.stats.Health.Max);
    EXPECT_EQ(afterDeath.gold, last.move.after.gold);
    EXPECT_EQ(afterDeath.locked, atDeath.locked);

    // Into the next chapter, and through a stage there with something left in the hand.
    ASSERT_TRUE(PlayUntil(careful, [&] {
        const Belongings now(driver);
        return isOnMap() && now.map.LocationIndex > atDeath.map.LocationIndex && now.map.PointIndex >= 0 &&
               !now.hand.empty() && now.gold > 0;
    }));
    // This is the state that must come back after the restart. It is first compared with the last
    // move's outcome, so that a hand or health changed on the way to the map is noticed here.
    const Belongings saved(driver);
    EXPECT_EQ(std::ssize(saved.hand), std::ssize(last.move.after.hand));
    EXPECT_EQ(saved.stats.Health.Current, last.move.after.hero.health);

    // What happens in the next stage is lost with the process.
    ASSERT_TRUE(PlayUntil(careful, [this] { return driver.AwaitsMove(); }));
    // Read before a move is made in the stage, to be compared with the same moment after the
    // restart.
    const Board firstBoard = driver.CurrentVisit()->ReadBoard();
    // Without the reset, the record of the previous stage could satisfy the condition at once, and
    // nothing would be changed that the restart could undo.
    last.move = {};
    ASSERT_TRUE(PlayUntil(careful, [&] { return last.move.after != last.move.before; }));
    driver.Restart();
    ASSERT_TRUE(ClickThrough(Widgets::CONTINUE, Place::Map));

    const Belongings continued(driver);
    EXPECT_EQ(continued.map, saved.map);
    EXPECT_EQ(continued.hand, saved.hand);
    EXPECT_EQ(continued.stats, saved.stats);
    EXPECT_EQ(continued.gold, saved.gold);
    EXPECT_EQ(continued.locked, saved.locked);

    ASSERT_TRUE(PlayUntil(careful, [this] { return driver.AwaitsMove(); }));
    const Board board = driver.CurrentVisit()->ReadBoard();
    EXPECT_EQ(board.hero, firstBoard.hero);
    // Compares what a card is worth and leaves out its id, so a hand that is rebuilt under other
    // ids still counts as equal.
    const auto numbers = [](const CardFacts& card) { return std::tuple(card.kind, card.amount, card.durability); };
    EXPECT_TRUE(std::ranges::equal(board.hand, firstBoard.hand, {}, numbers, numbers));
}

} // namespace
} // namespace Quillmoor::Playtest
