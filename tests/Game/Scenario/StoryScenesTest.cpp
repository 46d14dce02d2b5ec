// The taunts, the shop's greeting, the boss and the two scenes with the Doc.
#include "Game/Core/Economy/DynamicDataService.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Scenario/ScriptTest.h"

namespace Quillmoor {
namespace {

// Plays the story scripts in a test stage and checks who speaks, what lies on the desk and whether
// the hero has the resonator. A test enters a script or an adventure point, plays cards by short
// move strings and compares the speakers that Watch or PlayAndWatch gives back. The resonator is
// checked from two sides, the stored value in DynamicDataService and the prop drawn on the hero,
// so a scene that changes one without the other is caught.
class StoryScenesTest : public ScriptTest {
protected:
    std::string Script(const std::string& name, const std::string& fields)
    {
        return Define("{type: Configs/Scenario/Adventure/" + name + "_ScenarioConfig, " + fields + "}");
    }

    bool HasResonator() { return Get<DynamicDataService>().Get(DynamicDataKey::HasResonator, 0) > 0; }
    bool WearsResonator() { return IsDrawn(Hero(), "ResonatorProp"); }
    int DeskCount() { return Field().Desk->Container().GetCardCount(); }
};

TEST_F(StoryScenesTest, EachEnemyHasOneChanceToTauntWhenItIsFirstSeen)
{
    // Probabilities of 1 and 0 take chance out of the test: with 1 an enemy speaks when it is
    // first seen, with 0 none does.
    const std::string phrases = "enemyRandomPhrases: [story.taunts.1], enemyPhraseProbability: ";
    EnterScript(Script("Tutorial04", phrases + "1"), "foe0/5 foe0/5 . foe0/5");
    EXPECT_EQ(Watch(), "");
    EXPECT_EQ(PlayAndWatch("d1"), "d0 d1 ");
    // d0 has already spoken, so playing it again adds nothing and only d3 is heard.
    EXPECT_EQ(PlayAndWatch("d0 d3"), "d3 ");

    EnterScript(Script("Tutorial04", phrases + "0"), "foe0/5");
    EXPECT_EQ(PlayAndWatch("d0"), "");
}

TEST_F(StoryScenesTest, TheShopkeeperGreetsOnceInAVisit)
{
    EnterPoint("points/edge/shop", "| heal3 | hp10");
    EXPECT_EQ(Watch(), Lines("shop_edge", {"hero", "fixture"}));
    EXPECT_EQ(PlayAndWatch("h0>sell"), "");
}

TEST_F(StoryScenesTest, TheBossHasALineForEachDeckAndLeadsTheWayOnceBeaten)
{
    // Semicolons part the decks, counted from 0. Deck 0 has an entry without a dialogue and stays
    // silent, deck 1 plays scientist_1, and the final dialogue belongs to the last deck.
    const std::string script = Script("BossOddScientist", "bossOddScientistConfig: " + NameOf("foe0/9") + R"(,
        finalDialogueConfig: dialogue/scientist_beaten,
        dialogues: [{deckIndex: 1, dialogueConfig: dialogue/scientist_1}, {deckIndex: 0}])");
    EnterScript(script, "foe0/9 gate ; foe0/9 gate foe0/1 ; npc");

    EXPECT_EQ(PlayAndWatch("d0 d1 d1"), "");
    EXPECT_EQ(PlayAndWatch("d2 d1"), "") << "he is still face down";
    EXPECT_EQ(PlayAndWatch("d0 d0"), Lines("scientist_1", {"d0", "hero"}));
    // The gate at d1 was opened two plays earlier, so this touch goes through it; the d0 that
    // speaks here is the npc of the last deck.
    EXPECT_EQ(PlayAndWatch("d1"), Lines("scientist_beaten", {"d0", "hero"}));

    Play("d0");
    StepUntil([&] { return !IsInStage(); });
}

TEST_F(StoryScenesTest, TheDocsGateAppearsOnceTheDeskIsBare)
{
    EnterScript("scenarios/resonator", "cards/doc cards/resonator gold2");
    EXPECT_EQ(Watch(), Lines("doc", {"hero", "d0"}));
    EXPECT_EQ(PlayAndWatch("d1"), "");
    EXPECT_EQ(Board(), ". . gold2 | | hp10");
    // The card is off the desk, but neither the stored value nor the prop follows until the gold
    // at d2 and the hero have been played.
    EXPECT_FALSE(HasResonator());
    EXPECT_FALSE(WearsResonator());

    PlayAndWatch("d2 hero");
    EXPECT_TRUE(HasResonator());
    EXPECT_TRUE(WearsResonator());
    // The one card left is the gate, which is played at d6 next.
    EXPECT_EQ(DeskCount(), 1);
    Play("d6");
    StepUntil([&] { return !IsInStage(); });
}

TEST_F(StoryScenesTest, ADocWithNothingToGiveOpensTheWayAtOnce)
{
    EnterScript(Script("PrologueTutorialWithDoc",
                       "docCardConfig: cards/doc, dialogue: dialogue/doc, passageCardConfig: " + NameOf("gate")),
                "cards/doc");
    Watch();
    // With no resonator card in the deck there is nothing to take, so the gate stands at d6
    // without a single move.
    EXPECT_EQ(Board(), ". . . . . . gate | | hp10");
    EXPECT_FALSE(HasResonator());
}

TEST_F(StoryScenesTest, TheLastSceneCallsTheScrapAndSweepsItAway)
{
    // Set before the point is entered, because the hero must already wear the resonator when the
    // scene begins.
    Get<DynamicDataService>().Set(DynamicDataKey::HasResonator, 1);
    EnterPoint("{type: Configs/Game/AdventurePointConfig, field: templates/fields/lab, decks: [decks/lab/last_room]}",
               "| heal3 | hp5");
    EXPECT_TRUE(WearsResonator());

    // Each wait for speech marks a stage of the scene: by the end of the first the resonator has
    // gone from the hero to d1, at the second the music has turned to danger, and at the third the
    // desk has filled up.
    StepUntil([&] { return IsSpeaking(); });
    Watch(0.5f);
    EXPECT_EQ(CardAt("d1").Config(), ConfigOf("cards/resonator"));
    EXPECT_FALSE(HasResonator());
    EXPECT_FALSE(WearsResonator());
    StepUntil([&] { return IsSpeaking(); });
    EXPECT_TRUE(Get<MusicService>().IsDanger());
    Watch(0.3f);
    StepUntil([&] { return IsSpeaking(); });
    EXPECT_GT(DeskCount(), 4);

    Watch(5);
    EXPECT_EQ(PlayAndWatch("h0"), "") << "the scene plays once";
    // The heal3 in the hand raised the hero from 5 to 8, so moves work again after the scene.
    EXPECT_EQ(Hero().Health().Value(), 8);
    EXPECT_EQ(DeskCount(), 1);
    EXPECT_EQ(CardAt("d6").Config(), ConfigOf("cards/lab_door"));
}

TEST_F(StoryScenesTest, WithoutTheDocOrAFreeCellTheLastSceneStillOpensTheWay)
{
    const Log::Capture log;
    // gold1 lies at d1, the cell that takes the resonator in the full scene. Both gaps are logged
    // and the door still comes to d6.
    EnterScript("scenarios/homecoming", ". gold1");
    EXPECT_EQ(Watch(15), "");
    EXPECT_TRUE(log.Contains("lacks the cast of dialogue/homecoming"));
    EXPECT_TRUE(log.Contains("lacks a free cell for cards/resonator"));
    EXPECT_EQ(CardAt("d6").Config(), ConfigOf("cards/lab_door"));
}

} // namespace
} // namespace Quillmoor
