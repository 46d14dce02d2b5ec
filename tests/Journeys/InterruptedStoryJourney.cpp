// The player leaves in the middle of every script, more than once, and still sees the story to its end.
#include "Engine/Core/TypeName.h"
#include "Journeys/JourneyTest.h"

#include <gmock/gmock.h>

#include <map>

namespace Quillmoor::Playtest {
namespace {

// Seconds into a script. The last two fall into the rescue's arrows and its vision.
constexpr double MOMENTS[] = {0.2, 2, 6, 12, 24, 36};

class InterruptedStoryJourney : public JourneyTest, public testing::WithParamInterface<bool> {
protected:
    InterruptedStoryJourney()
        : JourneyTest({.isPhone = GetParam()})
    {
    }

    // Where something covers the pause button, the process is dropped instead.
    void LeaveAndContinue()
    {
        if (gestures.FindWidget(Widgets::EXIT) || gestures.Click(Widgets::PAUSE)) {
            ASSERT_TRUE(ClickThrough(Widgets::EXIT, Place::Menu));
        } else {
            driver.Restart();
        }
        ASSERT_TRUE(ClickThrough(Widgets::CONTINUE, Place::Map));
    }
};

TEST_P(InterruptedStoryJourney, EveryScriptCanBeLeftAndPlayedAgain)
{
    std::map<std::string, std::size_t> timesLeft;
    bool hasLeftByEndBox = false;
    const std::type_info* script = nullptr;
    double scriptBegan = 0;

    ASSERT_TRUE(ClickThrough(Widgets::NEW_GAME, Place::Map));
    while (driver.Chapter() < 4 && !HasFatalFailure()) {
        ASSERT_LT(driver.Seconds(), 4 * 3600) << "The story does not end";
        careful.Act();
        if (std::exchange(script, driver.ScriptType()) != driver.ScriptType()) {
            scriptBegan = driver.Seconds();
        }
        if (!script) {
            continue;
        }
        std::size_t& times = timesLeft[TypeName(*script)];
        if (gestures.FindWidget(Widgets::EXIT) && !std::exchange(hasLeftByEndBox, true)) {
            LeaveAndContinue();
            driver.Wait(5);
            EXPECT_EQ(driver.Chapter(), 3) << "Only the box's Ok leads on";
        } else if (times < std::size(MOMENTS) && driver.Seconds() - scriptBegan >= MOMENTS[times]) {
            ++times;
            script = nullptr;
            LeaveAndContinue();
        }
    }

    EXPECT_TRUE(hasLeftByEndBox);
    EXPECT_THAT(timesLeft, testing::SizeIs(11)) << "There are eight stage scripts and three map scripts";
    EXPECT_THAT(timesLeft, testing::Each(testing::Pair(testing::_, testing::Gt(0U))));
    EXPECT_EQ(timesLeft["Tutorial03_AdventureScenario"], std::size(MOMENTS));
}

INSTANTIATE_TEST_SUITE_P(Devices, InterruptedStoryJourney, testing::Bool(),
                         [](const auto& device) { return device.param ? "Phone" : "Mouse"; });

} // namespace
} // namespace Quillmoor::Playtest
