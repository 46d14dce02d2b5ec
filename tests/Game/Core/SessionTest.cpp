// The run from a new game through deaths and chapters, and what it reports on the way.
#include "Engine/Core/Log.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/LocationGenerator.h"
#include "Game/Core/Save/SaveData.h"
#include "Game/Core/Services/AnalyticService.h"
#include "Game/Core/SessionService.h"
#include "Support/ServicesTest.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

using namespace Quillmoor;

namespace {

// Plays the session services without scenes: a new game starts in the constructor, and the tests
// then move, fail and change chapters through the session and read the outcome from the other
// services. The map field is a reference to the navigator's own data, so it shows each change
// without being fetched again. Some tests put extreme or partial data into the navigator directly
// to reach states that play would take long to reach.
class SessionTest : public ServicesTest {
protected:
    SessionTest() { session.StartNewGame(); }

    SessionService& session = Get<SessionService>();
    const MapData& map = session.SessionNavigator().Data();
    Wallet& wallet = Get<Wallet>();
    CharacterStats& stats = Get<CharacterStats>();
    LockedCardsService& locks = Get<LockedCardsService>();
    DynamicDataService& flags = Get<DynamicDataService>();
    const CharacterStatsProvider& provider = Get<CharacterStatsProvider>();
};

TEST_F(SessionTest, ADeathRestartsTheChapterAndOnlyANewGameTakesGoldUnlocksAndFlags)
{
    const BaseCardConfig* bought = locks.LockedCards().front();
    locks.UnlockCard(bought);
    wallet.SetAmount(99);
    flags.Set(DynamicDataKey::HasResonator, 1);

    // The chapter must stay the same after the death and move on only through ToNextLocation at
    // the end of the pass, which makes the second pass run in chapter 1.
    for (const int chapter : {0, 1}) {
        session.SessionNavigator().MoveOnPoint(0);
        // Worn values that differ from the chapter's own, so the check below fails if the death
        // leaves them as they are.
        stats.SetStats({{15, 1}, 4, {6, 6}});
        session.FinishAdventureStateFailed();

        EXPECT_EQ(std::tuple(map.LocationIndex, map.PointIndex, map.PointPathIndex), std::tuple(chapter, -1, 0));
        EXPECT_EQ(stats.GetStatsData(), provider.GetData(chapter));
        // Chapter 0 starts with no cards, and chapter 1 hands some out again after the death.
        EXPECT_EQ(Get<InventoryService>().Cards().empty(), chapter == 0);
        session.ToNextLocation();
    }
    // If both chapters had equal stats, the loop could not tell whether the right chapter's were
    // restored.
    EXPECT_NE(provider.GetData(0), provider.GetData(1));
    EXPECT_EQ(wallet.Gold().Value(), 99);
    EXPECT_FALSE(locks.IsLocked(bought));
    EXPECT_EQ(flags.Get(DynamicDataKey::HasResonator, 0), 1);

    session.StartNewGame();
    EXPECT_EQ(map.LocationIndex, 0);
    EXPECT_EQ(wallet.Gold().Value(), Get<InventoryItemSetsProvider>().InitialMoney);
    EXPECT_TRUE(locks.IsLocked(bought));
    EXPECT_EQ(flags.Get(DynamicDataKey::HasResonator, 0), 0);
}

TEST_F(SessionTest, TheLastChapterRepeatsWithAllItsLayouts)
{
    std::set<int> layouts;
    for (int chapter = 1; chapter <= 40; ++chapter) {
        session.ToNextLocation();
        // The index goes on counting up to 40 although the content repeats, so it can't be used
        // directly as a position in the chapter table.
        ASSERT_EQ(map.LocationIndex, chapter);
        ASSERT_TRUE(Get<LocationGenerator>().Fits(map));
        // Chapters 5 to 40 give 36 layouts, and three different ones have to turn up among them.
        if (chapter > 4) {
            layouts.insert(map.LocationVariantIndex);
        }
    }
    EXPECT_EQ(layouts.size(), 3u);
}

TEST_F(SessionTest, SumsOfStoredNumbersDoNotOverflow)
{
    // Both counters stand at the largest int, where adding one would be signed overflow, which is
    // undefined in C++. They have to stay at that value.
    session.SessionNavigator().SetupData({.LocationIndex = INT_MAX, .PointPathIndex = INT_MAX});
    session.SessionNavigator().MoveOnPoint(0);
    EXPECT_EQ(map.PointPathIndex, INT_MAX);
    session.ToNextLocation();
    EXPECT_EQ(map.LocationIndex, INT_MAX);

    wallet.SetAmount(INT_MAX);
    wallet.Add(3);
    EXPECT_EQ(wallet.Gold().Value(), INT_MAX);
}

TEST_F(SessionTest, StartCardsAreDrawnGroupByGroupFromTheNearestChapter)
{
    content.Define("sets", R"(
type: Configs/Core/InventoryItemSetsProvider
startItems:
  - groups: [{count: 3, cards: [{cardConfig: cards/twig, durability: 1}]}]
  - groups: [{count: 0, cards: [cardConfig: cards/twig]}, {count: 2}, {count: 1, cards: [cardConfig: cards/mint]}])");
    const auto& sets = content.Load<InventoryItemSetsProvider>("sets");

    // A chapter below the table takes the first set. Its group asks for 3 cards but lists one, so
    // the same twig is drawn three times.
    const std::vector<InventoryItem> first = sets.GetStartCards(-1);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(dynamic_cast<const WeaponCardInventoryItem&>(*first[2]).Durability, 1);
    // Chapter 99 takes the last set. The group with count 0 and the group without cards add
    // nothing, so one mint is left out of three groups.
    const std::vector<InventoryItem> last = sets.GetStartCards(99);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]->CardConfig->Name(), "cards/mint");
}

TEST_F(SessionTest, AnalyticsNameThePlace)
{
    // The chapter is left at its default and shows up as Chapter_0, counted from zero like the
    // stored index.
    session.SessionNavigator().SetupData({.LocationVariantIndex = 2, .PointPathIndex = 2});
    const Log::Capture log;
    Get<AnalyticService>().TrackPointFailed();
    Get<AnalyticService>().TrackWishlist(AnalyticService::WishlistLocation::Complete);
    EXPECT_THAT(log.Lines(), testing::ElementsAre("Progression event Fail Chapter_0 Map_2 Chapter_0_Point_2",
                                                  "Design event Wishlist:Complete"));
}

} // namespace
