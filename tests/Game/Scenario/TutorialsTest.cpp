// The two guided tutorials and the rescue.
#include "Engine/Events/Stream.h"
#include "Engine/Graphics/Volume.h"
#include "Game/Scenario/ScriptTest.h"
#include "Game/Utils/CameraEffectsService.h"

#include <gmock/gmock.h>

namespace Quillmoor {
namespace {

// Leads the hero through the guided lessons and the rescue, checking at each step what the player
// is shown and allowed to touch. ExpectGuidance describes a lesson in progress and ExpectFreePlay
// the field once it is over, so a test alternates moves with one or the other. WatchHits must be
// called after a script is entered, as it follows that stage's camera, and it gathers hits in a
// string that later checks compare as a whole.
class TutorialsTest : public ScriptTest {
protected:
    // `raised` is the full list of raised things, each name followed by a space, so an extra
    // raised card fails too. `pointedAt` may stay empty when the paw has no single target; then it
    // only has to be visible.
    void ExpectGuidance(const std::string& hint, const std::string& raised, const std::string& pointedAt = "")
    {
        EXPECT_EQ(Caption(), "story.tutorial." + hint);
        EXPECT_EQ(Raised(), raised) << hint;
        EXPECT_TRUE(IsDimmed()) << hint;
        const SceneObject& paw = pointer.Find("Tutorial Pointer/Paw");
        EXPECT_TRUE(paw.IsActive()) << hint;
        if (!pointedAt.empty()) {
            EXPECT_LT(glm::distance(Vec2(paw.Position()), PointOf(pointedAt)), 30) << hint;
        }
    }

    // The caption is left out on purpose, since the last hint may outlive the lesson. The whole
    // pointer object must be off, not just its paw, and the discard pile must take the pointer
    // again.
    void ExpectFreePlay()
    {
        EXPECT_EQ(Raised(), "");
        EXPECT_FALSE(IsDimmed());
        EXPECT_FALSE(pointer.Find("Tutorial Pointer").IsActive());
        EXPECT_TRUE(CardAt("discard").ColliderIsActive());
    }

    // From now on, notes in `hits` each intoxication hit of the camera as it begins: "weak " or "strong ".
    void WatchHits()
    {
        const Ref<Volume> volume = Get<CameraEffectsService>().Object().GetComponent<Volume>();
        const VolumeProfile* hazy = &content.Load<VolumeProfile>("config/volumes/intoxication");
        hits.clear();
        // `haze` lives inside the callback and keeps the intensity of the previous update, which
        // is why the lambda is mutable.
        _watchingHits = EveryUpdate().Subscribe([this, volume, hazy, haze = 0.0f]() mutable {
            const bool isHazy = volume && &volume->Profile() == hazy;
            // Any other profile counts as 0, so a hit that brings in the hazy profile shows as a
            // jump from 0.
            const float before = std::exchange(haze, isHazy ? volume->Effects().chromaticAberration->intensity : 0);
            // Only a rise of more than 0.1 within one update is a hit, so the slow fade afterwards
            // adds nothing. A jump from 0 to 0.5 notes "weak ", one from 0 to 1 notes "strong ".
            if (haze > before + 0.1f) {
                hits += haze > 0.75f ? "strong " : "weak ";
            }
        });
    }

    std::string hits;

private:
    // Declared after `hits`, so it is destroyed before the string that its callback writes to.
    Subscription _watchingHits;
};

TEST_F(TutorialsTest, TheFirstLeadsFromAClosedCardToAHealedHero)
{
    // The hero has to start hurt, because the lesson ends in healing: 5 and the 3 of heal3 make
    // the 8 checked below.
    EnterScript("scenarios/first_steps", "gate heal3", "| | hp5");
    PlayAndWatch("d0");
    EXPECT_FALSE(CardAt("d0").IsOpen()) << "only the taught card may be touched";
    ExpectGuidance("open_card", "d1 ", "d1");

    PlayAndWatch("d1 hero");
    ExpectGuidance("collect_berries", "d1 ", "d1");
    PlayAndWatch("d1");
    ExpectGuidance("eat_berries", "hand ", "h0");

    EXPECT_EQ(PlayAndWatch("h0"), Lines("berries", {"hero"}));
    EXPECT_EQ(Board(), "?gate | | hp8");
    EXPECT_EQ(Caption(), "story.tutorial.move_on");
    ExpectFreePlay();

    // The last hint stays until the deck is finished, and then fades out quickly.
    PlayAndWatch("d0");
    EXPECT_EQ(Caption(), "story.tutorial.move_on");
    pointer.Click(PointOf("d0"));
    const Graphic& caption = pointer.Get<TextLocalizator>("Tutorial Screen/Caption").TextMesh();
    // The wait ends on whichever comes first: the stage closing, the caption starting to fade or
    // the text being gone. The two checks that follow tell these apart and accept only the fade.
    StepUntil([&] { return !IsInStage() || caption.Alpha() < 1 || Caption().empty(); });
    ASSERT_TRUE(IsInStage()) << "the hint outlasted the deck";
    EXPECT_EQ(Caption(), "story.tutorial.move_on") << "the hint vanished rather than faded";
    Pass(0.15f);
    EXPECT_EQ(Caption(), "");
}

TEST_F(TutorialsTest, TheSecondTeachesBothWaysToStrike)
{
    EnterScript("scenarios/first_fight", "sword2x3 foe1/2 foe1/1 gate");
    WatchHits();
    Watch();
    ExpectGuidance("look_under", "d0 ", "d0");
    PlayAndWatch("d0");
    ExpectGuidance("collect_weapon", "d0 ", "d0");
    PlayAndWatch("d0");
    ExpectGuidance("look_under", "d1 ", "d1");
    EXPECT_EQ(hits, "");

    EXPECT_EQ(PlayAndWatch("d1"), Lines("first_meeting", {"d1", "d2"}));
    EXPECT_EQ(hits, "weak ");
    // No target is named, because this move runs from the hand to d1 rather than resting on one
    // card.
    ExpectGuidance("weapon_attack", "d1 hand ");
    EXPECT_EQ(PlayAndWatch("h0>d1"), Lines("first_blow", {"d2", "hero"}));
    ExpectGuidance("paw_attack", "d2 hero ", "d2");

    PlayAndWatch("d2");
    // The blow at d1 used one of the sword's three strokes, and striking d2 by paw cost the hero 1
    // of her 10 health.
    EXPECT_EQ(Board(), ". . . ?gate | sword2x2 | hp9");
    ExpectFreePlay();
    EXPECT_EQ(hits, "weak ") << "only the first touch of an enemy stuns";
}

TEST_F(TutorialsTest, StrikingTwiceInOneStepLowersTheCardsOnce)
{
    // A sword of 1 needs two blows for an enemy with 2 health, so both striking lessons get a
    // second strike while the first is still being dealt with.
    EnterScript("scenarios/first_fight", "sword1x3 foe1/2 foe1/2 gate");
    PlayAndWatch("d0 d0 d1 h0>d1 h0>d1 d2 d2");
    ExpectFreePlay();

    // One raise has to be enough to show. If the second strike had lowered the cards again, this
    // raise could merely make up for it and a name would be absent from Raised().
    Hero().SetOnTopRender(true);
    CardAt("h0").SetOnTopRender(true);
    EXPECT_EQ(Raised(), "hand hero ");
}

TEST_F(TutorialsTest, ALessonThatCannotBeTaughtIsReportedAndFreesTheField)
{
    struct Case {
        std::string script, deck, board, moves;
        int errors = 1;
    };
    // Rows without moves meet their trouble as soon as the script starts; the others need their
    // moves to reach the lesson that cannot go on. In the last row the sword has a single stroke
    // of 1 against 2 health, so it is spent while the enemy still lives.
    const Case cases[] = {
        {"first_steps", "gate", "| | hp5", ""},
        {"first_steps", "heal3", "| | hp10", "", 0}, // An unhurt hero is no fault of the deck.
        {"first_fight", "sword2x3 foe1/1", "| | hp10", ""},
        {"first_fight", "sword2x3 foe1/1 . foe1/1", "| | hp10", "d0 d0 d1"},
        {"first_fight", "sword2x3 foe1/1 foe1/1 foe1/1", "| | hp10", "d0 d0 d1 h0>d1"},
        {"first_fight", "sword1x1 foe1/2 foe1/1", "| | hp10", "d0 d0 d1 h0>d1"},
    };
    for (const auto& [script, deck, board, moves, errors] : cases) {
        SCOPED_TRACE(deck);
        // A fresh capture for each row keeps the error counts apart, and it has to exist before
        // EnterScript, which may already log.
        const Log::Capture log;
        EnterScript("scenarios/" + script, deck, board);
        Watch();
        PlayAndWatch(moves);
        EXPECT_EQ(log.Errors(), errors);
        ExpectFreePlay();
    }
}

TEST_F(TutorialsTest, TheRescueTakesThePlaceOfDeathAndTheArcherLeadsOn)
{
    // With 99 health the enemies cannot be beaten by the few blows dealt here, so the fall is
    // certain to come first.
    EnterScript("scenarios/rescue", "foe2/99 foe2/99 foe2/99 gold1", "| | hp10 tox2");
    WatchHits();
    EXPECT_EQ(PlayAndWatch("d3"), "");
    EXPECT_EQ(hits, "");
    // The order of the enemies' lines is not fixed, so the pattern only asks for one or more of
    // them and then the hero.
    EXPECT_THAT(PlayAndWatch("d0"), testing::MatchesRegex("(d[012] )+hero "));
    EXPECT_EQ(hits, "weak ");
    EXPECT_EQ(PlayAndWatch("d0"), "") << "a wound is not yet the fall";
    EXPECT_EQ(hits, "weak ") << "only the first touch of an enemy stuns";

    // Clicked directly instead of through PlayAndWatch, so that the test can stop at the first
    // words of the rescue and see that the strong hit has already come.
    pointer.Click(PointOf("d0"));
    StepUntil([&] { return IsSpeaking(); });
    EXPECT_EQ(hits, "weak strong ");
    Watch(1);
    // The arrows take all 99 health from each enemy, yet the cards are still on the desk at this
    // moment and can be searched for their arrows.
    StepUntil([&] { return Board().starts_with("foe2/0 foe2/0 foe2/0"); });
    for (const char* enemy : {"d0", "d1", "d2"}) {
        EXPECT_TRUE(CardAt(enemy).Object().Find("Carrot Arrow")) << enemy;
    }

    EXPECT_EQ(Watch(40), Lines("archer", {"hero", "d5"}));
    EXPECT_EQ(hits, "weak strong ");
    // The enemies have been cleared away, and the archer at d5 is the only card left to play.
    EXPECT_EQ(Field().Desk->Container().GetCardCount(), 1);
    EXPECT_THAT(Board(), testing::EndsWith("| hp3"));
    EXPECT_EQ(Caption(), "");
    ExpectFreePlay();

    Play("d5");
    StepUntil([&] { return !IsInStage(); });
}

TEST_F(TutorialsTest, ALoneEnemyHasNoDialogueButTheRescueGoesOn)
{
    const Log::Capture log;
    // An attack of 10 takes the hero's full 10 health in one blow, so the second touch of d0
    // already brings the rescue.
    EnterScript("scenarios/rescue", "foe10/99");
    EXPECT_EQ(PlayAndWatch("d0"), "");
    pointer.Click(PointOf("d0"));
    EXPECT_EQ(Watch(40), Lines("archer", {"hero", "d5"}));
    EXPECT_EQ(Hero().Health().Value(), 3);
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(TutorialsTest, ADeskTooSmallForTheArcherDoesNotStopTheStage)
{
    struct Case {
        std::string deck, moves, lastBlow;
    };
    const Case cases[] = {
        {"foe5/99 foe5/99", "d0", "d0"},
        {"foe1/1 foe1/1", "d0 d0", "d1"}, // She needs no rescue, but the archer is still her way out.
    };
    for (const auto& [deck, moves, lastBlow] : cases) {
        SCOPED_TRACE(deck);
        const Log::Capture log;
        EnterScript("scenarios/rescue", deck);
        // Can only be changed once the stage exists. Four cells in one row are d0 to d3, so the
        // archer's usual place at d5 is not there.
        Field().Object().GetComponentInChildren<CardDeskCells>()->Dimension = {4, 1};
        PlayAndWatch(moves);
        pointer.Click(PointOf(lastBlow));
        Watch(40);
        EXPECT_TRUE(log.Contains("a cell for the archer"));
        // The stage must be waiting for a move again, not stuck in the rescue.
        EXPECT_EQ(State(), AdventureState::Selection);
        EXPECT_FALSE(IsDimmed());
    }
}

} // namespace
} // namespace Quillmoor
