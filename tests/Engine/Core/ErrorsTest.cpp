// A fatal error comes out at the end of the frame in which it was raised, wherever in the frame, and of its own world.
#include "Engine/Core/Errors.h"

#include "Engine/Core/Log.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Raises a fatal error from its OnDestroy, as a component may while the game is taken down.
class Doomed final : public Component {
    void OnDestroy() override { throw FatalError("doomed.yaml:3: fate: the last page is missing"); }
};

Task<> FailLater(std::string message = "late.yaml:1: hour: the clock has stopped")
{
    co_await NextFrame();
    throw FatalError(message);
}

class ErrorsTest : public WorldTest {
protected:
    ErrorsTest()
    {
        types.AddComponents<Doomed>();
        _counting = EveryUpdate().Subscribe([this] { ++updates; });
    }

    int updates = 0;

private:
    Subscription _counting;
};

TEST_F(ErrorsTest, AFatalErrorFromADrawingHandlerComesOutOfThatDrawing)
{
    const Subscription failing =
        world.Drawing().Subscribe([] { throw FatalError("paint.yaml:2: colour: there is no such colour"); });
    EXPECT_RAISES(runtime.Screenshot(), "there is no such colour");
}

// A task held in a member, or awaited together with a click, could keep it to itself for as long as play goes on.
TEST_F(ErrorsTest, AFatalErrorInATaskWhoseHandleIsKeptComesOutOfItsFrame)
{
    for (const bool isAwaitedWithAClick : {false, true}) {
        SCOPED_TRACE(isAwaitedWithAClick ? "awaited with a click" : "kept");
        updates = 0;
        const TaskSource click;
        const Task<> kept = isAwaitedWithAClick ? WhenAll({click.GetTask(), FailLater()}) : FailLater();
        EXPECT_RAISES(Step(), "the clock has stopped");
        EXPECT_EQ(updates, 1);
        click.Complete(); // The same error comes out once, however many awaited it.
        EXPECT_NO_THROW(Step(3));
    }
}

TEST_F(ErrorsTest, AFatalErrorRaisedWhileAnotherIsOnItsWayOutIsLogged)
{
    const Log::Capture log;
    const Task<> first = FailLater();
    const Task<> second = FailLater("late.yaml:2: minute: the hand has fallen off");
    EXPECT_RAISES(Step(), "the clock has stopped");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"late.yaml:2: minute: the hand has fallen off"});
}

Task<> Relay(Task<> task)
{
    co_await task;
}

// However late and often an error is reported again, through whoever else awaited it, it has had its turn.
TEST_F(ErrorsTest, AFatalErrorComesOutOnceThoughReportedAgainAfterAnother)
{
    const Log::Capture log;
    const Task<> first = FailLater();
    EXPECT_RAISES(Step(), "the clock has stopped");
    const Task<> second = FailLater("late.yaml:2: minute: the hand has fallen off");
    const Task<> third = FailLater("late.yaml:3: second: the hand has come loose");
    EXPECT_RAISES(Step(), "the hand has fallen off");
    for (const Task<>& earlier : {first, second, third}) {
        Relay(earlier).Forget();
    }
    EXPECT_NO_THROW(Step(2));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"late.yaml:3: second: the hand has come loose"});
}

// A scene that cannot be built ends the frame at once, but a fault raised earlier in it comes out first.
TEST_F(ErrorsTest, AFatalErrorRaisedBeforeASceneFailedToBuildComesOutFirst)
{
    content.Define("first", "children: [{components: [Unheard]}]");
    const Log::Capture log;
    const Subscription failing =
        EveryUpdate().Subscribe([] { throw FatalError("clock.yaml:1: hour: the clock has stopped"); });
    world.LoadScene("First").Forget();
    EXPECT_RAISES(Step(), "the clock has stopped");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "Unheard", log.Lines()[0]);
}

// What answers a failure of its own, a save on a full disk, say, still lets the game's own faults through.
TEST_F(ErrorsTest, AnAttemptTellsOfAnOrdinaryFailureButLetsAFatalErrorThrough)
{
    const Log::Capture log;
    EXPECT_TRUE(Attempt("The acorns could not be counted", [] {}));
    EXPECT_FALSE(Attempt("The acorns could not be counted", [] { throw std::runtime_error("the basket is full"); }));
    EXPECT_FALSE(Attempt("The acorns could not be counted", [] { throw 7; }));
    EXPECT_RAISES(Attempt("The acorns could not be counted", [] { throw FatalError("acorns.yaml:4: count: none"); }),
                  "acorns.yaml:4");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"The acorns could not be counted: the basket is full",
                                                     "The acorns could not be counted: An error of an unknown kind"}));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ErrorsTest, AFatalErrorWhileTheGameIsTakenDownEndsItsRun)
{
    Make("{name: Bookend, components: [Doomed]}");
    Step();
    platform.Quit();
    EXPECT_RAISES(runtime.Run(), "the last page is missing");
}

// Each test and tool makes a world of its own.
TEST(FatalErrorSlotTest, AnErrorThatNothingCarriesIsLoggedAndStaysWithItsWorld)
{
    const Log::Capture log;
    TypeRegistry types = Quillmoor::AllTypes();
    types.AddComponents<Doomed>();
    VirtualPlatform platform({.step = 0.01f});
    {
        Runtime first(platform, types, Quillmoor::FindFolders());
        const Template<> doomed(FieldValue(Data::Parse("{components: [Doomed]}", "test.yaml"), "template"));
        doomed.Instantiate({});
        first.Step();
    }
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"doomed.yaml:3: fate: the last page is missing"});

    Runtime second(platform, types, Quillmoor::FindFolders());
    EXPECT_NO_THROW(second.Step());
}

} // namespace
