// Dialogues, monologues and the speech box.
#include "Game/Adventure/Core/Dialogue.h"

#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Scenario/DialogueScreenUI.h"
#include "Game/Scenario/ScriptTest.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

using enum DialogueFrameType;

// Runs dialogues and monologues on a stage with one foe, and checks who speaks, when callbacks
// run, how clicks and pauses act on a line, and where the speech box stands. Run starts a dialogue
// and returns at once; Watch or FinishLine then clicks it forward, and Watch names each speaker by
// the card raised above the tint. The tests of the box skip the dialogue and call Play on it
// directly. Every line is this one text, long enough to be caught half revealed.
const LocalizedString LONG_LINE{"story.homecoming.6"};

// The dialogue is made from a pointer to the config, so the config is declared first and destroyed
// last.
class DialogueTest : public ScriptTest {
protected:
    void SetUp() override { EnterStage(". foe1/1 | | hp10"); }

    Task<> Run(const std::vector<DialogueFrameType>& frames, DialogueActors actors, DialogueCallbacks callbacks = {},
               const CancellationToken& token = {})
    {
        // The config is shared by all runs, and storing the new dialogue destroys the previous
        // one. A test must therefore be done with one run before it starts another.
        config.DialogueFrames.clear();
        for (const DialogueFrameType type : frames) {
            config.DialogueFrames.push_back({type, LONG_LINE});
        }
        dialogue = Factory().Create(&config, std::move(actors), std::move(callbacks));
        return dialogue->Execute(token);
    }

    DialogueFactory& Factory() { return Get<DialogueFactory>(); }
    // Null if the card at d1 is not an enemy.
    EnemyCard* Foe() { return dynamic_cast<EnemyCard*>(&CardAt("d1")); }

    DialogueConfig config;
    std::unique_ptr<Dialogue> dialogue;
};

TEST_F(DialogueTest, FramesPlayInOrderAndWaitForTheirCallbacks)
{
    std::string called;
    // All the callbacks wait on this one gate. The first holds the dialogue up; those called after
    // it has opened get a finished task and pass at once.
    const TaskSource gate;
    const auto callback = [&](char name) {
        // The name is copied because the parameter is gone by the time the dialogue calls back.
        return [&, name](const CancellationToken&) {
            called += name;
            return gate.GetTask();
        };
    };
    const Task<> run = Run({Actor_02, Narrator, Actor_01, Callback, Actor_02, Callback}, {&Hero(), Foe()},
                           {callback('a'), callback('b'), callback('c')});

    // Actor_01 is the first of the cast and Actor_02 the second, so the foe speaks before the
    // hero. The narrator raises no card and adds nothing to the string. Watch returns after a
    // quiet second even though the run is still held at the gate.
    EXPECT_EQ(Watch(1), "d1 hero ");
    EXPECT_EQ(called, "a");
    EXPECT_FALSE(IsDimmed());

    gate.Complete();
    EXPECT_EQ(Watch(1), "d1 ");
    // Callbacks are taken in order, one for each Callback frame. There are two frames, so the
    // third callback is never called.
    EXPECT_EQ(called, "ab");
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(Raised(), "");
}

TEST_F(DialogueTest, CancellingLetsTheLineFinishAndSkipsTheRest)
{
    const CancellationSource first;
    const Task<> run = Run({Actor_01, Actor_01}, {&Hero()}, {}, first.Token());
    first.Cancel();
    EXPECT_EQ(Watch(1), "hero ");
    EXPECT_TRUE(run.IsDone());

    const CancellationSource second;
    const auto monologue = Factory().CreateMonologue(Foe(), std::vector{LONG_LINE, LONG_LINE, LONG_LINE});
    monologue->Execute(second.Token()).Forget();
    // Closes the first of three lines. The second is already up when the token is cancelled, so it
    // is the one Watch still sees, and the third is skipped.
    FinishLine();
    second.Cancel();
    EXPECT_EQ(Watch(1), "d1 ");
}

TEST_F(DialogueTest, WhatIsMissingIsAnErrorBeforeAnythingIsShown)
{
    EXPECT_RAISES(Run({Callback}, {}).Result(), "Callback dialogue index is out of range");
    EXPECT_RAISES(Run({Callback}, {}, {nullptr}).Result(), "Dialogue callback cannot be null");
    // A null actor and a cast that is too short fail differently: the first raises a message
    // naming the actor, the second the standard out_of_range.
    EXPECT_RAISES(Run({Actor_03}, {&Hero(), &Hero(), nullptr}).Result(), "Dialogue actor Actor_03 is null");
    EXPECT_THROW(Run({Actor_02}, {&Hero()}).Result(), std::out_of_range);
    EXPECT_FALSE(IsDimmed());

    // The factory checks its arguments itself, so these raise without anything being executed.
    EXPECT_RAISES(Factory().Create(nullptr, std::nullopt), "Dialog config  cannot be null");
    EXPECT_RAISES(Factory().Create(&config, std::nullopt), "Actors array cannot be null");
    EXPECT_RAISES(Factory().CreateMonologue(nullptr, std::nullopt), "Actor cannot be null");
    EXPECT_RAISES(Factory().CreateMonologue(&Hero(), std::nullopt), "Phrases cannot be null");
}

TEST_F(DialogueTest, AClickCompletesTheTextAndOnlyAClickOnTheWholeTextCloses)
{
    const Task<> run = Run({Actor_01, Actor_01}, {&Hero()});
    Pass(0.2f);
    const auto length = std::ssize(Line().TextMesh().Characters());
    EXPECT_LT(Line().TextMesh().VisibleCharacters(), length);
    // Aimed at the foe on purpose: the board is compared at the end to show that no click reached
    // the card under the box.
    pointer.Click(PointOf("d1"));
    EXPECT_GE(Line().TextMesh().VisibleCharacters(), length);

    pointer.Click(PointOf("d1"));
    EXPECT_LT(Line().TextMesh().VisibleCharacters(), length) << "the second line has not begun";
    // Long enough for the whole text to appear by itself, after which a single click closes the
    // line instead of completing it.
    Pass(10);
    pointer.Click(PointOf("d1"));
    EXPECT_TRUE(run.IsDone());

    Pass(1);
    EXPECT_EQ(Board(), ". foe1/1 | | hp10") << "a click went through to the card";
}

TEST_F(DialogueTest, APauseHoldsTheLineAndTakesTheClicks)
{
    const Task<> run = Run({Actor_01}, {&Hero()});
    Pass(0.2f);
    pointer.Click("PauseButton");
    const auto shown = Line().TextMesh().VisibleCharacters();
    Pass(1);
    // Without the pause this click would complete the text, so an unchanged count shows that it
    // never reached the line.
    pointer.Click(Vec2(5, 5));
    EXPECT_EQ(Line().TextMesh().VisibleCharacters(), shown);

    pointer.Click("Resume");
    Pass(0.3f);
    EXPECT_GT(Line().TextMesh().VisibleCharacters(), shown);
    EXPECT_EQ(Watch(1), "hero ");
    EXPECT_TRUE(run.IsDone());
}

TEST_F(DialogueTest, TheBoxStaysOnScreenWithItsArrowAtTheSpeaker)
{
    struct Case {
        Vec2 speaker;
        std::string arrow;
    };
    // The screen is 1280 by 720 with y pointing up. A box with its arrow at the bottom stands
    // above the speaker, and one with its arrow at the top hangs below. The last speaker is near
    // the limit but still gets a box above.
    const Case cases[] = {
        {{640, 300}, "Bottom Arrow"}, {{640, 600}, "Upper Arrow"}, {{1150, 300}, "Bottom Arrow"},
        {{1150, 650}, "Upper Arrow"}, {{40, 100}, "Bottom Arrow"}, {{640, 575}, "Bottom Arrow"},
    };
    auto& box = pointer.Get<DialogueBoxUI>("Speech Box");
    for (const auto& [speaker, arrow] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", speaker.x, speaker.y));
        box.Play(LONG_LINE, nullptr, speaker).Forget();
        Pass(0.1f);

        const Rect area = pointer.AreaOf("Speech Box");
        const Rect screen{Vec2(-0.1f), {1280.1f, 720.1f}};
        EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max));
        EXPECT_TRUE(pointer.Find(arrow).IsActive());
        EXPECT_NE(pointer.Find("Upper Arrow").IsActive(), pointer.Find("Bottom Arrow").IsActive());

        const Vec2 tip = pointer.Find(arrow).Position();
        const bool hangs = arrow == "Upper Arrow";
        EXPECT_NEAR(tip.x, speaker.x, 0.1f);
        // A box above a high speaker is pushed down until its top meets the edge of the screen. If
        // it were 160 high, the tip for a speaker at 575 would be at 720 - 160 = 560. A hanging
        // box always has its tip level with the speaker.
        EXPECT_NEAR(tip.y, hangs ? speaker.y : std::min(speaker.y, 720 - area.Size().y), 0.1f);
        EXPECT_NEAR(tip.y, hangs ? area.max.y : area.min.y, 0.1f);
        box.Hide();
    }
}

// Above a speaker near the top it grows wider rather than cover the top of the screen; hanging beside a speaker near
// the right side it grows narrower rather than be pushed over them.
TEST_F(DialogueTest, TheBoxChangesItsWidthToKeepOffTheTopAndOffTheSpeaker)
{
    auto& box = pointer.Get<DialogueBoxUI>("Speech Box");
    // Hides the box again after measuring, so each call lays it out anew for its own speaker.
    const auto shown = [&](Vec2 speaker) {
        box.Play(LONG_LINE, nullptr, speaker).Forget();
        Pass(0.1f);
        const Rect area = pointer.AreaOf("Speech Box");
        box.Hide();
        return area;
    };
    const Rect low = shown({640, 200});
    const Rect high = shown({640, 560});
    EXPECT_GT(high.Size().x, low.Size().x);
    EXPECT_LT(high.Size().y, low.Size().y);
    EXPECT_NEAR(high.min.y, 560, 0.1f) << "it still stands on the speaker";
    EXPECT_EQ(shown({640, 200}).Size(), low.Size()) << "and is back to its usual width for the next line";

    // Only 1280 - 850 = 430 pixels are left beside this speaker, and the box has to fit into them
    // without crossing to the left of 850.
    const Rect hanging = shown({850, 600});
    EXPECT_LT(hanging.Size().x, low.Size().x);
    EXPECT_GE(hanging.min.x, 850 - 0.1f);
    EXPECT_LE(hanging.max.x, 1280 + 0.1f);
}

} // namespace
} // namespace Quillmoor
