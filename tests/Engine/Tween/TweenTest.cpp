// Tweens, sequences and eases.
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

class TweenTest : public WorldTest {
protected:
    float X() const { return object.Position().x; }

    SceneObject& object = Make();
};

TEST(EaseTest, EveryEaseRunsWithoutAJump)
{
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            const auto at = [ease](int step) {
                return Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
            };
            ASSERT_NEAR(at(i), at(i + 1), 0.02f) << EnumName(static_cast<Ease>(ease)) << " at " << i;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(DEFAULT_EASE, 0.5f), 0.75f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsTargetThenIsAndYoyoReturns)
{
    const Task<> tween = Tweens::Position(object, RIGHT * 3.0f, {1, Ease::Linear, 2, CycleMode::Yoyo, 0.5f});
    object.SetPosition(RIGHT);
    Pass(1);
    EXPECT_NEAR(X(), 2, 1e-3f);
    Pass(1.99f);
    EXPECT_FALSE(tween.IsDone());
    Step();
    EXPECT_TRUE(tween.IsDone());
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(TweenTest, SequencesGroupChainInsertAndRepeat)
{
    int calls = 0;
    const Sequence sequence = Sequence::Create({.cycles = ENDLESS})
                                  .ChainDelay(0.5f)
                                  .Chain(Tweens::Position(object, Vec3(0), RIGHT, {0.5f, Ease::Linear}))
                                  .Group(Tweens::Scale(object, 1, 3, {1, Ease::Linear}))
                                  .Insert(0.1f, Tweens::Rotation(object, Euler(0, 90, 0), {0.1f}))
                                  .ChainCallback([&calls] { ++calls; });
    Pass(0.75f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-3f);
    EXPECT_VECTOR_NEAR(object.Rotation() * FORWARD, RIGHT);
    EXPECT_EQ(calls, 0);

    world.Step(3); // One long frame still runs every cycle's callback.
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);

    sequence.Complete();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sequence.IsAlive());
    EXPECT_TRUE(Task<>(Sequence::Create()).IsDone());
}

TEST_F(TweenTest, StoppingLeavesTheValueAndResumesTheWaiterWithoutCallbacks)
{
    const Tween tween = Tweens::Position(object, RIGHT, {1, Ease::Linear}).OnComplete([] { ADD_FAILURE(); });
    const Task<> waiter = tween;
    Pass(0.5f);
    tween.Stop();
    Pass(1);
    EXPECT_TRUE(waiter.IsDone());
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

TEST_F(TweenTest, AnUpdateCallbackMayReplaceItselfWhileItRuns)
{
    std::string journal;
    const Tween tween = Tweens::Position(object, RIGHT, {1});
    tween.OnUpdate([&journal, &tween, name = std::string(" first")] {
        tween.OnUpdate([&journal] { journal += " second"; });
        journal += name; // Read after the replacement: the running closure must still be whole.
    });
    Step(2);
    EXPECT_EQ(journal, " first second");
}

TEST_F(TweenTest, ACompletionCallbackMayBeAddedWhileTheCallbacksRun)
{
    // Completing the repeating sequence from the move's callback revives the move inside that callback, and the
    // pause's callback then adds to the move's callbacks while they run.
    std::string journal;
    const Tween pause = Tweens::Progress(object, {0.5f}, [](float) {});
    const Tween move = Tweens::Position(object, RIGHT, {0.5f});
    const Sequence sequence = Sequence::Create({.cycles = 2}).Insert(0, pause).Insert(0, move);
    pause.OnComplete([&journal, &move] {
        if (move.IsAlive()) {
            move.OnComplete([&journal] { journal += " added"; });
        }
    });
    move.OnComplete([&journal, &sequence, name = std::string(" moved")] {
        sequence.Complete();
        journal += name;
    });
    move.Complete();
    // The second completion runs inside the first one's callback, with the callback added meanwhile. The sequence is
    // completing then, so the second one's Complete only lets it go on to its end.
    EXPECT_EQ(journal, " moved added moved");
    EXPECT_FALSE(sequence.IsAlive());
}

// Snapping to the end once close enough, from any callback that a running tween or sequence calls.
TEST_F(TweenTest, ATweenEndedFromInsideItsOwnCallbacksOrItsChildrensEndsOnce)
{
    struct Snap {
        std::string from;
        // Moves the object from 0 to 1 in a second, and ends `self` from one of the callbacks.
        std::function<Tween(SceneObject&, const Tween& self)> make;
        float x;
        int completions;
    };
    // Ends the tween once the object is past halfway.
    const auto pastHalf = [](const SceneObject& moved, const Tween& self,
                             void (Tween::*end)() const = &Tween::Complete) {
        return [&moved, &self, end] {
            if (moved.Position().x > 0.5f) {
                (self.*end)();
            }
        };
    };
    const auto move = [](SceneObject& moved, int cycles = 1) {
        return Tweens::Position(moved, Vec3(0), RIGHT, {1, Ease::Linear, cycles});
    };
    const Snap snaps[] = {
        {"its update",
         [&](SceneObject& moved, const Tween& self) { return move(moved).OnUpdate(pastHalf(moved, self)); }, 1, 1},
        {"its update, endless",
         [&](SceneObject& moved, const Tween& self) { return move(moved, ENDLESS).OnUpdate(pastHalf(moved, self)); }, 1,
         1},
        {"its value",
         [&](SceneObject& moved, const Tween& self) {
             return Tweens::Progress(moved, {1, Ease::Linear}, [&moved, snap = pastHalf(moved, self)](float t) {
                 moved.SetPosition(RIGHT * t);
                 snap();
             });
         },
         1, 1},
        // Once it is over, completing it again does nothing.
        {"its completion",
         [&](SceneObject& moved, const Tween& self) { return move(moved).OnComplete([&] { self.Complete(); }); }, 1, 1},
        {"a child's update",
         [&](SceneObject& moved, const Tween& self) {
             return Sequence::Create().Chain(move(moved).OnUpdate(pastHalf(moved, self))).ChainDelay(1);
         },
         1, 1},
        {"a child's update, in an endless sequence",
         [&](SceneObject& moved, const Tween& self) {
             return Sequence::Create({.cycles = ENDLESS}).Chain(move(moved).OnUpdate(pastHalf(moved, self)));
         },
         1, 1},
        // Stopping it leaves it where it stands, and never completes it.
        {"its update, stopping",
         [&](SceneObject& moved, const Tween& self) {
             return move(moved).OnUpdate(pastHalf(moved, self, &Tween::Stop));
         },
         0.51f, 0},
    };
    for (const Snap& snap : snaps) {
        SCOPED_TRACE(snap.from);
        Tween self;
        int completions = 0;
        self = snap.make(object, self).OnComplete([&completions] { ++completions; });
        const Task<> waiter = self;
        Pass(1.5f);
        EXPECT_NEAR(X(), snap.x, 1e-3f);
        EXPECT_EQ(completions, snap.completions);
        EXPECT_TRUE(waiter.IsDone());
        EXPECT_FALSE(self.IsAlive());
    }
}

// A callback that fails stops its tween for good, however far it had come: in a repeating sequence, it stays behind.
TEST_F(TweenTest, AFailingCallbackIsLoggedOnceAndTheRestOfItsSequenceGoesOn)
{
    const Log::Capture log;
    int ticks = 0;
    const Sequence sequence = Sequence::Create({.cycles = ENDLESS})
                                  .ChainDelay(0.1f)
                                  .ChainCallback([] { throw std::runtime_error("the bell is cracked"); })
                                  .ChainCallback([&ticks] { ++ticks; });
    Pass(0.55f);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"the bell is cracked"});
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(sequence.IsAlive());
    sequence.Stop();
}

TEST_F(TweenTest, AWaiterOfATweenInARepeatingSequenceIsResumedInEveryCycle)
{
    const Tween move = Tweens::Position(object, Vec3(0), RIGHT, {0.5f, Ease::Linear});
    const Sequence sequence = Sequence::Create({.cycles = 3}).Chain(move).ChainDelay(0.5f);
    const Task<> first = move;
    Pass(0.6f);
    EXPECT_TRUE(first.IsDone());

    Pass(0.6f); // The move has come back to life in the second cycle.
    const Task<> second = move;
    Pass(0.2f);
    EXPECT_FALSE(second.IsDone());
    Pass(0.2f);
    EXPECT_TRUE(second.IsDone());

    Pass(0.8f);
    const Task<> third = move;
    sequence.Stop();
    Step();
    EXPECT_TRUE(third.IsDone());

    // The last of a cycle ends and comes back to life in the same frame, and never leaves the list.
    const Tween last = Tweens::Position(object, Vec3(0), RIGHT, {0.5f, Ease::Linear});
    const Sequence endless = Sequence::Create({.cycles = ENDLESS}).Chain(last);
    for (int cycle = 0; cycle < 2; ++cycle) {
        const Task<> waiter = last;
        Pass(0.4f);
        EXPECT_FALSE(waiter.IsDone()) << cycle;
        Pass(0.15f);
        EXPECT_TRUE(waiter.IsDone()) << cycle;
    }
}

TEST_F(TweenTest, ASequenceWhoseOwnerALaterTweenDestroysTakesItsTweensWithIt)
{
    SceneObject& owner = Make();
    const Tween move = Tweens::Position(object, RIGHT, {1});
    const Task<> waiter = move;
    Sequence::Create(owner).Chain(move);
    Tweens::Scale(object, 2.0f, {0.5f}).OnComplete([&owner] { owner.Destroy(); });
    Pass(0.6f);
    EXPECT_FALSE(move.IsAlive());
    EXPECT_TRUE(waiter.IsDone());
}

TEST_F(TweenTest, SwingsGoOutAndComeHome)
{
    object.SetPosition(UP);
    Tweens::ShakeLocalPosition(object, {RIGHT, 0.5f, 3});
    Tweens::PunchScale(object, {Vec3(0.5f), 1, 3});
    Pass(0.16f);
    EXPECT_GT(X(), 0.3f);
    EXPECT_GT(object.LocalScale().x, 1.3f);
    Pass(0.34f);
    EXPECT_LT(object.LocalScale().x, 1);
    Pass(0.5f);
    EXPECT_EQ(object.Position(), UP);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

} // namespace
