// The animator: poses relative to rest, transitions and fades, clocks, and what it refuses to load.
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Checks the animator by letting small figures run for a set time and comparing their objects with
// poses worked out by hand. The constructor defines three clips and the controller that ties them
// together, and MakeFigure builds an object tree with an Animator on that controller. The tests
// then set parameters, let time pass and read positions, colours and state names. The expected
// numbers rest on steps of 0.01 seconds and on a new state's clock standing at zero in the step
// that enters it.
class AnimatorTest : public WorldTest {
protected:
    AnimatorTest()
    {
        // The position track lasts one second and the scale track two, which tells a loop of each
        // track from a loop of the whole clip.
        content.Define("sway", R"(
            type: Animation/Clip
            loop: true
            tracks:
              - {object: Arm, ease: Linear, position: [[0, 0, 0], [1, 4, 0]], scale: [[0, 1], [2, 3]]}
        )");
        // Runs once and ends after one second, the length of its longest track. It has no position
        // track, so the arm goes back to its resting place while it plays.
        content.Define("wave", R"(
            type: Animation/Clip
            tracks:
              - {object: Arm, ease: Linear, rotation: [[0, 0], [1, 90]], color: [[0, "#ff0000"]]}
              - {object: Arm/Hand, alpha: [[0, 0.25]]}
              - {object: Spark, active: [[0, true], [0.5, false]]}
        )");
        content.Define("droop", R"(
            type: Animation/Clip
            tracks:
              - {object: Arm, ease: Linear, position: [[0, 0, -2, 0], [2, 0, -4, 0]]}
              - {object: Spark, active: [[0, true]]}
        )");
        // The order of Wave's transitions counts: at the clip's end both Asleep and Sway may be
        // open, and the earlier one is taken. Asleep has no clip, so it shows the figure at rest.
        content.Define("controller", R"(
            type: Animation/Controller
            triggers: [Wave]
            booleans: {Awake: true, Weary: false}
            floats: {Offset: 0, Strength: 1, Gloom: 0}
            anyState: [{to: Asleep, when: [not Awake], fade: 0.2}]
            overlays: [{clip: droop, when: [Gloom > 0.5], fade: 0.2}]
            states:
              - {name: Sway, clip: sway, offset: Offset, transitions: [{to: Wave, when: [Wave, Strength > 0.5], fade: 0}]}
              - name: Wave
                clip: wave
                transitions:
                  - {to: Wave, when: [Wave], fade: 0}
                  - {to: Asleep, atEnd: true, when: [Weary], fade: 0}
                  - {to: Sway, fade: 0}
              - {name: Asleep}
        )");
    }

    // The arm rests at x = 10 and scale 2, so that adding a track's position and multiplying by
    // its scale differ from plain assignment. The text in fields goes into the Animator's own
    // settings. Each call points arm at the new figure, so a test with two figures must keep the
    // first arm itself.
    Animator& MakeFigure(const std::string& fields = "")
    {
        SceneObject& figure = Make("components: [Animator: {controller: controller, " + fields + R"(}]
children:
  - {name: Arm, position: [10, 0, 0], scale: 2, children: [{name: Hand, components: [SpriteRenderer: {color: "#00ffff"}]}]}
  - {name: Spark, active: false}
)");
        arm = figure.Find("Arm");
        return *figure.GetComponent<Animator>();
    }

    const AnimatorKey wave{"Wave"};
    const AnimatorKey gloom{"Gloom"};
    SceneObject* arm = nullptr;
};

TEST_F(AnimatorTest, LoopsEachTrackOnItsOwnRelativeToRestAndShiftsByTheOffset)
{
    Animator& animator = MakeFigure();
    Pass(1.25f);
    // The position track is 0.25 seconds into its second round, 10 + 4 * 0.25 = 11, while the
    // scale track is still in its first, 2 * (1 + 1.25) = 4.5.
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(11, 0, 0));
    EXPECT_VECTOR_NEAR(arm->LocalScale(), Vec3(4.5f));

    animator.SetFloat(AnimatorKey("Offset"), 0.25f);
    // Poses again without any time passing. The offset is a share of the clip's two seconds: 0.25
    // adds 0.5, the position track stands at 0.75, and x is 10 + 3 = 13.
    animator.Pose();
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(13, 0, 0));
}

TEST_F(AnimatorTest, ATriggerWaitsPlaysOnceAndLeavesNoTrace)
{
    Animator& animator = MakeFigure();
    const auto& hand = *arm->GetComponentInChildren<SpriteRenderer>();
    const SceneObject& spark = *animator.Object().Find("Spark");
    animator.SetFloat(AnimatorKey("Strength"), 0);
    animator.SetTrigger(wave);
    Pass(0.3f);
    // The trigger is set but Strength is too low; it stays pending and is used once Strength
    // rises.
    EXPECT_EQ(animator.StateName(), "Sway");

    animator.SetFloat(AnimatorKey("Strength"), 1);
    Pass(0.41f);
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10, 0, 0));
    // The first of the 41 steps enters Wave, so its clock reads 0.4 and the turn is 0.4 * 90 = 36
    // degrees.
    EXPECT_VECTOR_NEAR(arm->LocalRotation() * RIGHT, Euler(0, 0, 36) * RIGHT);
    // The arm's red tints the hand below it by multiplication: red times the resting cyan is
    // black, and the hand's own track brings alpha to 0.25.
    EXPECT_EQ(hand.GetColor(), (Color{0, 0, 0, 0.25f}));
    EXPECT_TRUE(spark.IsActive());

    animator.SetTrigger(wave); // Starts it afresh.
    Pass(0.99f);
    // Without the restart the clip would have ended long before, at 0.4 + 0.99 seconds.
    EXPECT_EQ(animator.StateName(), "Wave");
    EXPECT_FALSE(spark.IsActive());

    Pass(0.05f);
    EXPECT_EQ(animator.StateName(), "Sway");
    // Sway animates neither rotation nor colour, so both must be back at their resting values.
    EXPECT_VECTOR_NEAR(arm->LocalRotation() * RIGHT, RIGHT);
    EXPECT_EQ(hand.GetColor(), (Color{0, 1, 1, 1}));
}

TEST_F(AnimatorTest, ATransitionCanWaitForTheClipsEndAsWellAsItsConditions)
{
    Animator& animator = MakeFigure();
    animator.SetBool(AnimatorKey("Weary"), true);
    animator.SetTrigger(wave);
    Pass(0.9f);
    EXPECT_EQ(animator.StateName(), "Wave");
    // Weary has held from the start, yet Asleep is entered only now that the one-second clip is
    // over.
    Pass(0.15f);
    EXPECT_EQ(animator.StateName(), "Asleep");
}

// Sway moves the arm along X and grows it; the droop holds the whole of its position, along Y, and shows the spark.
TEST_F(AnimatorTest, AnOverlayHasTheLastWordOnItsObjectsOnTheStatesClockWhileItsConditionsHold)
{
    Animator& animator = MakeFigure();
    const SceneObject& spark = *animator.Object().Find("Spark");
    Pass(0.5f);
    animator.SetFloat(gloom, 1);
    Step();
    EXPECT_TRUE(spark.IsActive()); // At once, as the fade begins.
    Pass(0.1f);
    // The fade is halfway, 0.1 of 0.2 seconds. It leaves from the pose in which it began, x = 4 *
    // 0.51 = 2.04 above rest, and heads for the droop as it moves: at clock 0.61, y is -2 - 0.61 =
    // -2.61.
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10 + 2.04f / 2, -2.61f / 2, 0));
    // The droop has no scale track, so Sway still drives the scale, at 1 + 0.61 times the resting
    // 2.
    EXPECT_VECTOR_NEAR(arm->LocalScale(), Vec3(2 * 1.61f));
    Pass(0.1f);
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10, -2.71f, 0));

    animator.SetFloat(gloom, 0);
    Step();
    EXPECT_FALSE(spark.IsActive());
    Pass(0.2f);
    // The fade back is over and Sway's clock has run on beneath the overlay: 0.92 * 4 = 3.68.
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(13.68f, 0, 0));

    animator.SetFloat(gloom, 1);
    animator.SetTrigger(wave); // Wave hides the spark after half a second, but the droop has it shown.
    Pass(0.61f);
    EXPECT_EQ(animator.StateName(), "Wave");
    EXPECT_TRUE(spark.IsActive());
    // The droop reads the clock of the new state, 0.6 after the step that entered it, and not its
    // own time since Gloom rose.
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10, -2.6f, 0));

    animator.SetFloat(gloom, 0); // In the frame of a change of state, whose fade, none, is every object's.
    animator.SetTrigger(wave);
    Step();
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10, 0, 0));
}

TEST_F(AnimatorTest, AnOverlayComesOverADecorativeOneAtRestForTheNextFrameDrawn)
{
    Animator& animator = MakeFigure("decorative: true");
    animator.SetBool(AnimatorKey("Awake"), false);
    Pass(0.5f);
    world.PrepareToDraw();
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10, 0, 0));

    animator.SetFloat(gloom, 1);
    Pass(0.31f);
    world.PrepareToDraw();
    // Asleep has no clip, but its clock still runs and drives the overlay: 0.8 seconds in, y is -2
    // - 0.8 = -2.8.
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10, -2.8f, 0));
}

TEST_F(AnimatorTest, FadesOnceWhileABooleanHoldsThenLeavesTheObjectsAlone)
{
    Animator& animator = MakeFigure();
    Pass(0.49f);
    animator.SetBool(AnimatorKey("Awake"), false);
    Pass(0.11f);
    // The fade starts at clock 0.5, where x is 12, and is halfway to the resting 10 after a
    // further 0.1 seconds.
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(11, 0, 0));
    Pass(0.11f);
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10, 0, 0));

    // Moves the arm by hand to show that the finished fade writes no more, and that the condition,
    // which still holds, does not enter Asleep again.
    arm->SetLocalPosition(UP);
    Step();
    EXPECT_EQ(arm->LocalPosition(), UP);
}

TEST_F(AnimatorTest, OnlyRealTimeRunsInAPause)
{
    Time::SetScale(0);
    MakeFigure();
    // Binds to the first arm before the next MakeFigure points the member at another.
    const SceneObject& paused = *arm;
    MakeFigure("useUnscaledTime: true");
    Pass(0.5f);
    EXPECT_VECTOR_NEAR(paused.LocalPosition(), Vec3(10, 0, 0));
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(12, 0, 0));
}

TEST_F(AnimatorTest, ADecorativeOneIsPosedForDrawingAndOutlivesItsTargets)
{
    MakeFigure("decorative: true");
    Pass(0.5f);
    // The clock has run, but the pose is written only by PrepareToDraw, which then gives 10 + 4 *
    // 0.5 = 12.
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(10, 0, 0));
    world.PrepareToDraw();
    EXPECT_VECTOR_NEAR(arm->LocalPosition(), Vec3(12, 0, 0));

    arm->Destroy();
    Step();
    EXPECT_NO_THROW(world.PrepareToDraw());
}

TEST_F(AnimatorTest, RefusesFaultyDefinitions)
{
    const auto track = [](const std::string& text) {
        return "{name: A, clip: {type: Animation/Clip, tracks: [{" + text + "}]}}";
    };
    // Closes the list of states early and opens one of overlays, whose end is supplied by the
    // brackets that the loop below appends for the states.
    const auto overlay = [](const std::string& text) { return "{name: A}], overlays: [{" + text + "}"; };
    const std::pair<std::string, std::string> cases[] = {
        {"", "at least one state"},
        {"{name: A, transitions: [{to: B}]}", "no state B"},
        {"{name: A, transitions: [{to: A, when: [Sped > 1]}]}", "no parameter Sped"},
        {"{name: A, transitions: [{to: A, when: [Speed = 1]}]}", "cannot read the condition"},
        {"{name: A, transitions: [{to: A, when: [Speed > 1x]}]}", "cannot read the condition"},
        {track("object: Leg, scale: [[0, 1]]"), "animates Leg"},
        {track("object: ., alpha: [[0, 1]]"), "has no colour"},
        {track("object: ., scale: []"), "at least one key"},
        {track("object: ., position: [[0, 1]]"), "wrong number of values"},
        {track("object: ., scale: [[1, 1], [1, 2]]"), "must rise"},
        {overlay("clip: {type: Animation/Clip, tracks: [{object: Leg, scale: [[0, 1]]}]}, when: [Speed > 1]"),
         "animates Leg"},
        {overlay("clip: {type: Animation/Clip, tracks: []}, when: [Go]"), "cannot wait for a trigger"},
        {overlay("clip: {type: Animation/Clip, tracks: []}"), "when"},
    };
    // Each text is set into a controller whose only parameters are the trigger Go and the float
    // Speed, so each case fails for its own fault.
    for (const auto& [state, error] : cases) {
        EXPECT_RAISES(Make("components: [Animator: {controller: {type: Animation/Controller, triggers: [Go], floats: "
                           "{Speed: 0}, states: [" +
                           state + "]}}]"),
                      error);
    }
}

} // namespace
