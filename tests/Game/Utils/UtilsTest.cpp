// The small shared utilities.
#include "Game/TextEffects/SimpleHash.h"
#include "Game/Utils/CountdownTimer.h"
#include "Game/Utils/IEnumerableExtensions.h"
#include "Game/Utils/RomanNumeralConverter.h"
#include "Game/Utils/TweenExt.h"
#include "Support/WorldTest.h"

#include <set>

using namespace Quillmoor;

namespace {

using UtilsTest = WorldTest;

// Numerals cover 1 to 3999, with subtractive pairs, as 1994 is M, CM, XC and IV; anything outside
// comes back as plain digits.
TEST_F(UtilsTest, RomanNumerals)
{
    const std::pair<int, std::string> cases[] = {{1, "I"},       {14, "XIV"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"},
                                                 {4000, "4000"}, {0, "0"},    {-5, "-5"}};
    for (const auto& [number, numeral] : cases) {
        EXPECT_EQ(RomanNumeralConverter::ToRoman(number), numeral);
    }
}

TEST_F(UtilsTest, TheHashKeepsTheSignInItsShifts)
{
    EXPECT_EQ(SimpleHash::GetHash(0), 0);
    EXPECT_EQ(SimpleHash::GetHash(-1), 0);
    // Pins one ordinary value, since voice pitches and text jitter are derived from this hash.
    EXPECT_EQ(SimpleHash::GetHash(97), 512761409);
}

TEST_F(UtilsTest, ShufflingReachesEveryOrder)
{
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        orders.insert(IEnumerableExtensions::Shuffle(std::vector{1, 2, 3}));
    }
    // Three items have 3 * 2 * 1 = 6 orders, and a hundred even shuffles practically never miss
    // one.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, AJumpArcsFromWhereItWasQueuedAndNeverOvershoots)
{
    SceneObject& card = Make();
    TweenExt::Jump(card, {4, 0, 0}, 2, {.duration = 1, .ease = Ease::Linear, .startDelay = 0.5f});
    card.SetPosition(FORWARD);
    Pass(0.75f);
    // Half a second of delay leaves a quarter of the jump done: x is 1 of 4 and y is halfway up to
    // the height of 2. The move to FORWARD has no effect, as the start was taken when the jump was
    // queued.
    EXPECT_VECTOR_NEAR(card.Position(), Vec3(1, 1, 0));
    Pass(0.75f);

    TweenExt::Jump(card, Vec3(0), 2, {1, Ease::OutBack});
    Pass(0.6f);
    // OutBack is past its goal at 0.6, so the position must be held at the end point.
    EXPECT_VECTOR_NEAR(card.Position(), Vec3(0));
}

TEST_F(UtilsTest, OnlyTheRealCountdownRunsWhilePaused)
{
    Pass(1);
    CountdownTimer timer;
    timer.Start();
    Time::SetScale(0);
    // Just short of 0.35 real seconds; one more step gets there. With the scale at 0 the scaled
    // countdown does not reach even 0.01.
    Pass(0.34f);
    EXPECT_FALSE(timer.IsUnscalePassed(0.35f));
    Step();
    EXPECT_TRUE(timer.IsUnscalePassed(0.35f));
    EXPECT_FALSE(timer.IsPassed(0.01f));
}

} // namespace
