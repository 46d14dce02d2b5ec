// Scenes and objects that end in the middle of waits, tweens and handlers.
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/TweenState.h"
#include "Engine/Tween/Tweens.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Hooks, handlers, tweens and tasks append a word with a leading space to this one string, so a
// single comparison checks both what ran and in which order. It outlives a test, so the fixture's
// constructor clears it, and tests clear it again to drop what loading wrote.
std::string journal;

// Keeps something of every kind running, and notes each hook.
class Busy final : public Component {
public:
    // Raised from four places: Loop, Update, the handler and the endless tween. Nothing resets it,
    // so tests compare it with an earlier reading and not with a fixed number.
    static inline int ticks = 0;

    // The pointer is a by-value parameter and so lives in the coroutine's frame. The caller's use
    // count falls back to 1 only when that frame is freed, which is how tests see that the loop is
    // really gone.
    Task<> Loop(std::shared_ptr<int> heldByFrame)
    {
        while (heldByFrame) {
            co_await NextFrame();
            ++ticks;
        }
    }

    Task<int> Answer()
    {
        co_await Delay(1);
        co_return 42;
    }

    Task<> DestroySelfThenWait()
    {
        Object().Destroy();
        journal += " ran-on";
        // The awaited task is already complete, yet this still counts as a wait: with the object
        // destroyed, the coroutine ends here and " resumed" stays out of the journal.
        co_await CompletedTask();
        journal += " resumed";
    }

private:
    void Awake() override { journal += " awake"; }
    void OnEnable() override { journal += " enable"; }
    void OnDisable() override { journal += " disable"; }
    void OnDestroy() override { journal += " destroy"; }
    void Update() override { ++ticks; }

    void Start() override
    {
        journal += " start";
        Listen(EveryUpdate(), [] { ++ticks; });
        Tweens::Progress(*this, {.duration = 1, .cycles = ENDLESS}, [](float) { ++ticks; });
    }
};

// Writes its word whether the awaited task finished or was cut short with its owner, so " ended"
// shows that a waiter was let go, not that the work succeeded.
Task<> NoteEnd(Task<> task)
{
    co_await task;
    journal += " ended";
}

// A template, so that tests can throw a standard exception as well as a bare int. The error is
// taken by value because the caller's temporary is gone by the time the next frame throws it.
template <class Error>
Task<> FailLater(Error error)
{
    co_await NextFrame();
    throw error;
}

// Notes its hooks, and fails in the one that content names.
class Faulty final : public Component {
public:
    void DeclareFields(Fields& fields) override { fields("failsIn", _failsIn); }

private:
    void Note(const std::string& hook) const
    {
        // Noted before the throw, so the failing hook itself appears in the journal and the tests
        // can tell it from one that was not called.
        journal += " " + hook;
        if (hook == _failsIn) {
            throw std::runtime_error("out of acorns");
        }
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    // Undoing, it would also begin work for others, which the failure has ended before it runs.
    void OnDisable() override
    {
        Note("disable");
        Echo(" disable-task").Forget();
    }
    void OnDestroy() override
    {
        Note("destroy");
        Echo(" destroy-task").Forget();
    }

    // Has no wait in it, so its note would appear as soon as the body ran. That the expected
    // journals lack these notes shows that the work was not even begun.
    static Task<> Echo(std::string note)
    {
        journal += note;
        co_return;
    }

    std::string _failsIn;
};

// The second parameter is there only to sit in the frame: when the last copy of the pointer goes,
// the parked frames have been freed.
Task<> Park(Task<> until, [[maybe_unused]] std::shared_ptr<int> heldByFrame)
{
    co_await until;
    journal += " unparked";
}

Task<> Wander(std::string note)
{
    while (true) {
        co_await NextFrame();
        journal += note;
    }
}

// Begins something of every kind as it wakes, its own and for others, and then fails in the hook that content names.
class Eager final : public Component {
public:
    void DeclareFields(Fields& fields) override { fields("failsIn", _failsIn); }

    // Weak, so that watching the value does not keep it alive. Awake's own strong pointers are
    // locals, which leave the coroutine frames as the only holders once the hook is left, by a
    // throw or otherwise.
    static inline std::weak_ptr<int> heldByLoop;
    static inline std::weak_ptr<int> heldByParked;
    // Static, so that the test can take the tasks right after making the object, even when Awake
    // has thrown.
    static inline std::vector<Task<>> parked;

    // Until a click that a failed component will never hear.
    Task<> AwaitClick()
    {
        co_await _click.GetTask();
        journal += " clicked";
    }

private:
    Task<> Loop(std::shared_ptr<int> heldByFrame)
    {
        while (heldByFrame) {
            co_await NextFrame();
            journal += " looped";
        }
    }

    void Fail(const std::string& hook) const
    {
        if (hook == _failsIn) {
            throw std::runtime_error("out of acorns");
        }
    }

    void Awake() override
    {
        Listen(EveryUpdate(), [] { journal += " heard"; });
        const auto heldByItsLoop = std::make_shared<int>();
        heldByLoop = heldByItsLoop;
        Loop(heldByItsLoop).Forget();
        Tweens::Progress(*this, {.duration = 1, .cycles = ENDLESS}, [](float) { journal += " tweened"; });
        Sequence::Create(*this, {.cycles = ENDLESS}).ChainDelay(0.1f).ChainCallback([] { journal += " sequenced"; });
        // For others, which outlive the component in the ordinary way.
        Tweens::Progress(Object(), {.duration = 1, .cycles = ENDLESS}, [](float) { journal += " moved"; });
        Sequence::Create({.cycles = ENDLESS}).ChainDelay(0.1f).ChainCallback([] { journal += " timed"; });
        Wander(" wandered").Forget();
        // The subscription gets the scene's lifetime, not the component's, while its handle stays
        // in a member. It must still fall silent when the component fails.
        _forOthers =
            EveryUpdate().Subscribe([] { journal += " overheard"; }, World::Current().ActiveScene().Lifetime());
        // And work for others that would not resume for a long while, or ever.
        const auto held = std::make_shared<int>();
        heldByParked = held;
        // One waits on a far-off time, the other on a source that nothing completes. Neither frame
        // would go away by itself during the test, so only the failure can free them.
        parked = {Park(Delay(1000), held), Park(_never.GetTask(), held)};
        // Comes last, so that everything above is already under way when the hook throws.
        Fail("awake");
    }

    void Start() override { Fail("start"); }
    void Update() override { Fail("update"); }

    std::string _failsIn;
    Subscription _forOthers;
    TaskSource _click;
    TaskSource _never;
};

// Fails once in each of the ways in which its code runs after its hooks.
class Careless final : public Component {
public:
    // Static, so that the test can fire it without reaching into the component.
    static inline Subject<> rung;
    // For the work that it starts for others, which may fail once its object is gone, or freed.
    static inline TaskSource destroyed;
    static inline TaskSource freed;

private:
    Task<> FailInATask()
    {
        co_await NextFrame();
        throw std::runtime_error("in its task");
    }

    void Awake() override
    {
        // Progress 0 is let through, so the error comes from a tween that has moved on and not
        // from one that stands at its start.
        Tweens::Progress(*this, {1}, [](float t) {
            if (t > 0) {
                throw std::runtime_error("in its tween");
            }
        });
        FailInATask().Forget();
        // Unlike the member coroutine above, this one is a free function that knows nothing of the
        // component. Its error must still be placed by whose code started it.
        FailLater(std::runtime_error("in a task that it started")).Forget();
        Listen(rung, [] { throw std::runtime_error("in its handler"); });
        // For its object, which carries other components too.
        Tweens::Progress(Object(), {1}, [](float t) {
            if (t > 0) {
                throw std::runtime_error("in a tween on its object");
            }
        });
        _forItsObject =
            rung.Subscribe([] { throw std::runtime_error("in a handler for its object"); }, Object().Lifetime());
        FailAfter(destroyed.GetTask(), "once its object was destroyed").Forget();
        FailAfter(freed.GetTask(), "once it was freed").Forget();
    }

    // Static, with the message taken by value, so the frame needs nothing from the component: it
    // throws after the object is destroyed, and once after it is freed.
    static Task<> FailAfter(Task<> event, std::string message)
    {
        co_await event;
        throw std::runtime_error(message);
    }

    Subscription _forItsObject;
};

// Sets itself up the first time it is asked, in whoever's code asks: everything it begins is its own.
class Obliging final : public Component {
public:
    void Oblige()
    {
        // Reads the old flag and sets it in one step: the first call gets false and goes on, a
        // later one gets true and leaves, so nothing is begun twice.
        if (std::exchange(_isSetUp, true)) {
            return;
        }
        Listen(EveryUpdate(), [] { journal += " heard"; });
        Tweens::Progress(*this, {.duration = 1, .cycles = ENDLESS}, [](float) { journal += " tweened"; });
        Loop().Forget();
    }

private:
    Task<> Loop()
    {
        while (true) {
            co_await NextFrame();
            journal += " looped";
        }
    }

    bool _isSetUp = false;
};

// Asks its neighbour to oblige, and then fails.
class Demanding final : public Component {
    void Start() override
    {
        // The neighbour sets itself up inside this hook, which then throws. If ownership went by
        // whose code is running, the neighbour's handler, tween and loop would end with this
        // component.
        Object().GetComponent<Obliging>()->Oblige();
        throw std::runtime_error("out of patience");
    }
};

class LifetimeTest : public WorldTest {
protected:
    LifetimeTest()
    {
        journal.clear();
        // The content in these tests names the components by type, so a new test component has to
        // be added to this list too.
        types.AddComponents<Busy, Faulty, Eager, Careless, Obliging, Demanding>();
        content.Define("first", "children: [{name: Busy, components: [Busy]}]");
        content.Define("second", "children: []");
    }

    // Steps two frames so that the scene is there before the lookup. The reference is good only as
    // long as the object, so tests that go on past its end put it in a Ref, which then turns
    // false.
    Busy& LoadBusyScene()
    {
        world.LoadScene("First").Forget();
        Step(2);
        return *world.FindComponent<Busy>();
    }

    // The count of ticks catches callbacks that still run, and the count of tweens catches one
    // that has gone quiet but is still kept. Call it only when no tween at all should be left in
    // the world.
    void ExpectNothingRuns()
    {
        const int ticks = Busy::ticks;
        Step(3);
        EXPECT_EQ(Busy::ticks, ticks);
        EXPECT_EQ(world.Tweens().Count(), 0u);
    }
};

TEST_F(LifetimeTest, HooksFollowActivity)
{
    // Under an inactive parent not even Awake runs, so the journal is still empty after a frame.
    SceneObject& parent = Make("{active: false, children: [{components: [Busy]}]}");
    Step();
    EXPECT_EQ(journal, "");

    parent.SetActive(true);
    Step();
    // Off and on again within one frame gives both hooks at once, and Start is not repeated: the
    // journal holds "disable enable" but a single "start".
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    parent.Destroy();
    // Destroying twice is allowed, and the hooks that undo still run once.
    parent.Destroy();
    EXPECT_EQ(journal, " awake enable start disable enable disable destroy");
}

TEST_F(LifetimeTest, AnObjectCannotMoveUnderItselfOrItsDescendants)
{
    SceneObject& top = Make("{children: [{name: Middle, children: [{name: Bottom}]}]}");
    SceneObject& middle = *top.Find("Middle");
    SceneObject& bottom = *top.Find("Bottom");
    // The object itself is among the targets, since being one's own parent would close a loop just
    // as a descendant would.
    for (SceneObject* below : {&top, &middle, &bottom}) {
        EXPECT_RAISES(top.SetParent(*below), "under itself");
    }
    EXPECT_RAISES(middle.SetParent(bottom), "under itself");

    // A refused move must leave the tree as it was. A loop in it would keep the walk in Destroy
    // from ending.
    EXPECT_EQ(middle.Parent(), &top);
    EXPECT_EQ(bottom.Parent(), &middle);
    top.Destroy(); // Walks the whole tree.
    EXPECT_TRUE(bottom.IsDestroyed());
}

TEST_F(LifetimeTest, ADestroyedObjectStopsEverythingAndResumesItsWaiters)
{
    const Ref<Busy> busy = LoadBusyScene();
    const auto held = std::make_shared<int>();
    NoteEnd(busy->Loop(held)).Forget();
    // Lasts ten seconds, so its waiter can only be resumed by the destruction. This and the loop
    // above account for the two "ended" in the journal.
    NoteEnd(Tweens::Position(*busy, UP, {10})).Forget();
    const Task<int> answer = busy->Answer();
    journal.clear();

    busy->Object().Destroy();
    EXPECT_FALSE(busy);
    EXPECT_RAISES(busy->Object(), "destroyed");
    ExpectNothingRuns();
    EXPECT_EQ(journal, " disable destroy ended ended");
    // Only the test's own pointer is left, so the frame of Loop has been freed and not merely left
    // asleep.
    EXPECT_EQ(held.use_count(), 1);
    // Whoever waits is resumed, but there is no 42 to hand over: reading the result raises an
    // error instead of giving a made-up value.
    EXPECT_RAISES(answer.Result(), "has not given a result");
}

TEST_F(LifetimeTest, ATaskThatDestroysItsObjectRunsOnlyToItsNextWait)
{
    Busy& busy = LoadBusyScene();
    journal.clear();
    busy.DestroySelfThenWait().Forget();
    Step();
    EXPECT_EQ(journal, " disable destroy ran-on");
}

TEST_F(LifetimeTest, AskingForASceneStopsTheCurrentOneAtOnce)
{
    const Ref<Busy> busy = LoadBusyScene();
    const auto held = std::make_shared<int>();
    Subject<> event;
    Subscription subscription;
    {
        // What begins inside this block belongs to the component's lifetime although the test's
        // code starts it: the loop, the waiter and the subscription.
        const InScope inScene(busy->Lifetime());
        busy->Loop(held).Forget();
        // Would write " ended" a frame later if it lived on. Here the waiter itself belongs to the
        // stopped lifetime, so, unlike a waiter from outside, it is not resumed.
        NoteEnd(Delay(STEP)).Forget();
        subscription = event.Subscribe([] { journal += " handled"; });
    }
    journal.clear();
    // Set so that the last check can show that a scene change puts the scale back to 1.
    Time::SetScale(0);

    const Task<> loaded = world.LoadScene("Second");
    // Fired before another frame runs: the handler must already be silent, though the objects are
    // still there until the load goes on.
    event.Fire();
    EXPECT_TRUE(busy) << "Whoever asked may still use the objects";
    ExpectNothingRuns();
    EXPECT_EQ(journal, " disable destroy");
    EXPECT_FALSE(busy);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(loaded.IsDone());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LifetimeTest, ASurvivorKeepsItsTasksThroughASceneChange)
{
    const Ref<Busy> busy = LoadBusyScene();
    const Task<int> answer = busy->Answer();
    // Asked for after Answer began, so survival also covers work already under way. The one second
    // passed below is the same second that Answer waits for, so the load must not restart its
    // delay.
    busy->Object().SurviveSceneLoads();
    world.LoadScene("Second").Forget();
    Pass(1);
    EXPECT_TRUE(busy);
    EXPECT_EQ(answer.Result(), 42);
}

TEST_F(LifetimeTest, OnlyAnErrorThatNobodyAwaitsIsLogged)
{
    const Log::Capture log;
    // The error passes through WhenAll into the task that the test holds and comes out at Result.
    // Because it has a taker, the log stays empty.
    const Task<> awaited = WhenAll({Delay(STEP), FailLater(std::runtime_error("out of acorns"))});
    Step(2);
    EXPECT_RAISES(awaited.Result(), "out of acorns");
    EXPECT_EQ(log.Errors(), 0);

    FailLater(std::runtime_error("out of acorns")).Forget();
    Step();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"out of acorns"});
}

TEST_F(LifetimeTest, AnErrorOfAnyKindIsLoggedAndTheRestRunsOn)
{
    const Log::Capture log;
    Subject<> event;
    // Subscribed first, so the other handler is heard only if the event goes on past the error.
    // Throwing an int leaves no message to read.
    const Subscription failing = event.Subscribe([] { throw 7; });
    const Subscription next = event.Subscribe([] { journal += " heard"; });
    event.Fire();
    event.Fire();
    FailLater(7).Forget();
    Step();

    EXPECT_EQ(journal, " heard heard");
    // Two firings and one task make three lines, so a handler that failed once is still called the
    // next time.
    EXPECT_EQ(log.Lines(), std::vector<std::string>(3, "An error of an unknown kind"));
}

TEST_F(LifetimeTest, AComponentWhoseHookFailedIsLoggedOnceAndGetsOnlyTheHooksThatUndo)
{
    // A failure in Awake leaves nothing to undo, so neither OnDisable nor OnDestroy follows. A
    // failure in OnEnable gets both, although that hook did not finish. After one in Update, "
    // late" is missing because LateUpdate is no longer called.
    const std::pair<std::string, std::string> cases[] = {
        {"awake", " awake"},
        {"enable", " awake enable disable destroy"},
        {"update", " awake enable start update disable destroy"},
    };
    for (const auto& [hook, hooks] : cases) {
        const Log::Capture log;
        journal.clear();
        SceneObject& object = Make("{name: Squirrel, components: [Faulty: {failsIn: " + hook + "}]}");
        Step(3);
        // Switching the object off and on must not bring the failed component back: no second
        // enable, and no second line in the log.
        object.SetActive(false);
        object.SetActive(true);
        Step();
        object.Destroy();
        EXPECT_EQ(journal, hooks) << hook;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"Squirrel: out of acorns"}) << hook;
    }
}

// What a failed component began ends as its destruction would end it; what the rest of its object began runs on.
TEST_F(LifetimeTest, AComponentWhoseHookFailedEndsWhatItBegan)
{
    for (const std::string hook : {"awake", "start", "update"}) {
        SCOPED_TRACE(hook);
        const Log::Capture log;
        SceneObject& object = Make("{name: Squirrel, components: [Busy, Eager: {failsIn: " + hook + "}]}");
        std::vector<Task<>> waiting;
        // Takes the tasks out of the static list, so the next round starts with an empty one. Each
        // gets a waiter from outside the component, which should be let go when the component
        // fails.
        for (const Task<>& parked : std::exchange(Eager::parked, {})) {
            waiting.push_back(NoteEnd(parked));
        }
        Step(2);
        EXPECT_TRUE(journal.ends_with(" ended ended")) << journal << ": whoever awaits its work for others waits on";
        journal.clear();
        const int ticks = Busy::ticks;
        // Long enough for the sequences' delays of 0.1 to come round several times, so an empty
        // journal speaks for them too.
        Pass(0.5f);
        EXPECT_EQ(journal, "");
        EXPECT_TRUE(Eager::heldByLoop.expired()) << "the loop's frame is still there";
        EXPECT_TRUE(Eager::heldByParked.expired()) << "the frames of its parked work for others are still there";
        // Busy, on the same object, ticks three times a frame here: in Update, in its handler and
        // in its tween. Fifty frames give at least 150, so the neighbour has not been stopped
        // along with the failed component.
        EXPECT_GE(Busy::ticks, ticks + 3 * 50);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"Squirrel: out of acorns"});

        // Whoever awaits its own coroutine later is not left waiting, as on a destroyed object.
        const Task<> clicked = object.GetComponent<Eager>()->AwaitClick();
        Step();
        EXPECT_TRUE(clicked.IsDone());
        EXPECT_EQ(journal, "");
        object.Destroy();
    }
}

// What belongs to a component answers to it alone, though a failing one's code made it: an audio source that another
// component plays for the first time listens to the mixer, say.
TEST_F(LifetimeTest, AComponentsOwnWorkOutlivesTheFailureOfWhoeverMadeIt)
{
    const Log::Capture log;
    Make("{name: Neighbours, components: [Obliging, Demanding]}");
    Step();
    journal.clear();
    Step(10);
    std::string expected;
    // The order within a frame matters as well: the handler, then the tween, then the loop. Each
    // appears once a frame, so nothing was lost or doubled.
    for (int frame = 0; frame < 10; ++frame) {
        expected += " heard tweened looped";
    }
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Neighbours: out of patience"});
}

// Several of the content's objects that carry game components have no name. A failure in a component's hook, its own
// coroutine, handler or tween, or in what it started for its object or its scene, names the object and the component.
TEST_F(LifetimeTest, AFailureOnAnObjectWithoutANameIsPlacedByItsPathAndType)
{
    const Log::Capture log;
    // An unnamed object goes by its index among its siblings, from 0: the three children are #0,
    // #1 and #2, and the one inside the second is #1/#0.
    Make("{name: Burrow, children: [{components: [Faulty: {failsIn: awake}]}, {children: [{components: [Busy, "
         "Faulty: {failsIn: start}]}]}, {components: [Busy, Careless]}]}");
    Step(2);
    Careless::rung.Fire();
    SceneObject& burrow = *world.ApplicationScene().Root().Find("Burrow");
    burrow.Children()[2]->Destroy();
    // Puts a fresh source in the static before completing the old one, so a later run in the same
    // process does not find it already completed.
    std::exchange(Careless::destroyed, {}).Complete();
    // A frame between the two completions, so that the second error comes once the destroyed
    // object is freed. Its path and type must be known even then.
    Step();
    std::exchange(Careless::freed, {}).Complete();
    const std::string careless = "Application/Burrow/#2 (Careless): ";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "Application/Burrow/#0 (Faulty): out of acorns",
                               "Application/Burrow/#1/#0 (Faulty): out of acorns",
                               careless + "in its tween",
                               careless + "in a tween on its object",
                               careless + "in its task",
                               careless + "in a task that it started",
                               careless + "in its handler",
                               careless + "in a handler for its object",
                               careless + "once its object was destroyed",
                               careless + "once it was freed",
                           }));
}

TEST_F(LifetimeTest, GameTimeStandsStillWhilePaused)
{
    Time::SetScale(0);
    const Task<> game = Delay(0.4f);
    const Task<> real = RealDelay(0.4f);
    // Stops just short of 0.4, and the next frame goes past it. Only the real delay ends there, as
    // the game's clock has not moved.
    Pass(0.39f);
    EXPECT_FALSE(real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(game.IsDone());
}

TEST_F(LifetimeTest, HandlersMayDropAddAndDestroyWhileAnEventRuns)
{
    // On the heap, so that a handler can destroy the event while it is being fired.
    auto event = std::make_unique<Subject<int>>();
    CompositeDisposable subscriptions;
    subscriptions.Add(event->Subscribe([&](int value) {
        // Drops the running handler itself, yet the lines after it still use its captures, so the
        // closure must stay whole until it returns. The handler subscribed below is dropped before
        // its turn and writes nothing.
        subscriptions.Clear();
        subscriptions.Add(event->Subscribe([&] {
            event.reset();
            journal += " added";
        }));
        journal += std::to_string(value);
    }));
    subscriptions.Add(event->Subscribe([] { journal += " dropped"; }));

    event->Fire(1);
    // The handler added during this firing has to wait for the next one, or " added" would already
    // be here.
    EXPECT_EQ(journal, "1");
    event->Fire(2);
    EXPECT_EQ(journal, "1 added");
}

} // namespace
