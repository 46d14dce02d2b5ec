// How the pointer becomes a move, and what happens when moves and flights overlap.
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Platform/Pointer.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Adventure/Services/HandCollectorService.h"
#include "Game/Adventure/StateMachine/AdventureStateMachine.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/ObjectLayers.h"
#include "Support/StageTest.h"

using namespace Quillmoor;

namespace {

using Move = StageTest;
using PhoneMove = PhoneStageTest;

// These tests enter a stage from a text board, drive it with pointer moves, presses and clicks,
// and compare the state, the selected cards or the resulting board text with what is expected. A
// board reads desk, hand and hero between bars: "?" marks a closed card, "." an empty cell, and
// ";" starts the next deck. Places such as d0 or h1 count from the left and are looked up afresh,
// so tests that outlive a card keep its screen point or a Ref. LayerOf reads the layer on the
// renderer's own object, which is where raising a card shows.
int LayerOf(const BaseCard& card)
{
    return card.Object().GetComponentInChildren<Renderer>()->Object().Layer();
}

} // namespace

TEST_F(Move, OpenCardsRiseUnderThePointerAndSinkAgain)
{
    EnterStage("heal1 ?heal1 | | hp5");
    const SceneObject& open = CardAt("d0").Object();
    const SceneObject& closed = CardAt("d1").Object();
    // The resting height is read before the pointer comes near; read later, it would already
    // include the lift.
    const float table = open.Position().y;

    pointer.MoveTo(PointOf("d0"));
    Pass(0.15f);
    EXPECT_NEAR(open.Position().y, table + 0.4f, 1e-4);
    EXPECT_NEAR(open.LocalScale().x, 1.1f, 1e-4);

    pointer.MoveTo(PointOf("d1"));
    // One wait covers both halves: the open card has to be back down, and the closed card under
    // the pointer must not have risen.
    Pass(0.15f);
    EXPECT_NEAR(open.Position().y, table, 1e-4);
    EXPECT_NEAR(open.LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(closed.Position().y, table, 1e-4);
}

TEST_F(Move, WhatRisesUnderThePointerIsTheFieldsChoice)
{
    // Measures the lift against the card's own resting height, then parks the pointer in the
    // corner so that the next place starts with everything lowered. The 0.2 limit is half of the
    // full 0.4 lift.
    const auto rises = [this](const std::string& place) {
        const SceneObject& card = CardAt(place).Object();
        const float table = card.Position().y;
        pointer.MoveTo(PointOf(place));
        Pass(0.2f);
        const bool isLifted = card.Position().y > table + 0.2f;
        pointer.MoveTo({0, 0});
        Pass(0.2f);
        return isLifted;
    };

    // The shop's way out asks to be lifted; the other function cards and the hero do not.
    EnterStage("heal1 ?heal1 | heal1 | hp5");
    for (const auto& [place, lifts] : {std::pair("d0", true), std::pair("d1", false), std::pair("h0", true),
                                       std::pair("hero", false), std::pair("discard", false)}) {
        EXPECT_EQ(rises(place), lifts) << place;
    }
    EnterShop("heal1@1 | | hp5");
    for (const auto& [place, lifts] : {std::pair("o0", true), std::pair("exit", true), std::pair("sell", false)}) {
        EXPECT_EQ(rises(place), lifts) << place;
    }
}

TEST_F(PhoneMove, NothingRisesWithoutAPressAndAMoveWorksByTouch)
{
    EnterStage("sword3x2 foe1/5 | | hp5");
    pointer.MoveTo(PointOf("d0"));
    Pass(0.2f);
    // An exact comparison, since a card that was never touched has no animation to leave a
    // rounding error.
    EXPECT_EQ(CardAt("d0").Object().LocalScale().x, 1);

    // The tap takes the sword into the hand as h0, and the drag strikes with it: the enemy goes
    // from 5 to 2, the sword keeps one of two uses, and the answering blow takes the hero from 5
    // to 4.
    Play("d0 h0>d1");
    EXPECT_EQ(Board(), ". foe1/2 | sword3x1 | hp4");
}

// On a desktop a card explains itself while the player chooses; on a phone, while it is held.
TEST_F(Move, HintsShowWhileChoosingAndNotWhileACardIsHeld)
{
    EnterStage("heal1 | | hp5");
    const SceneObject& panel = pointer.Find("CardHint");
    pointer.MoveTo(PointOf("d0"));
    Pass(1.1f);
    EXPECT_TRUE(panel.IsActive());

    // The card is held in place without a drag. Pressing it must hide the hint that hovering
    // brought up, and 1.1 seconds would be enough for the hint to return if holding still counted
    // as hovering.
    pointer.Press(PointOf("d0"));
    Pass(1.1f);
    EXPECT_FALSE(panel.IsActive());
    pointer.Release();
    FinishMove();
    Pass(1.1f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(Board(), "heal1 | | hp5");
}

TEST_F(PhoneMove, AHeldCardExplainsItselfAndTheReleaseHidesIt)
{
    EnterStage("heal1 | | hp5");
    const SceneObject& panel = pointer.Find("CardHint");
    pointer.MoveTo(PointOf("d0"));
    // The same wait brings up the hint on a desktop; here a pointer without a press must not.
    Pass(1.1f);
    EXPECT_FALSE(panel.IsActive());

    pointer.Press(PointOf("d0"));
    Pass(1.1f);
    EXPECT_TRUE(panel.IsActive());
    pointer.Release();
    FinishMove();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(Board(), "heal1 | | hp5");
}

TEST_F(PhoneMove, ACardDraggedRoundAndRoundExplainsItselfOnlyOnceItRests)
{
    EnterStage("gate | heal3 | hp5");
    const SceneObject& panel = pointer.Find("CardHint");
    const Vec2 centre = PointOf("h0") + Vec2(0, 150);
    pointer.Press(PointOf("h0"));
    // Longer than the hint's second, in small circles that the card keeps up with, so the finger stays on it.
    for (const double start = Time::RealNow(); Time::RealNow() - start < 1.5;) {
        // Ten radians per second on a radius of 30 pixels moves the finger about 300 pixels per
        // second, a little over two full circles in the 1.5 seconds.
        const auto turn = static_cast<float>(10 * (Time::RealNow() - start));
        pointer.MoveTo(centre + 30.0f * Vec2(std::cos(turn), std::sin(turn)));
        ASSERT_FALSE(panel.IsActive()) << "after " << Time::RealNow() - start << " s";
    }
    // Shows that the card was really being dragged all along, so the hint was held back by the
    // motion and not by a drag that never began.
    ASSERT_EQ(State(), AdventureState::Moving);

    Pass(1.1f);
    EXPECT_TRUE(panel.IsActive());
    pointer.Release();
    FinishMove();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Move, OnlyAShortPressIsATap)
{
    EnterStage("?heal1 | heal3 | hp5");
    // The long press has to go first: once the short one has opened the card, it could no longer
    // show that a long press leaves it closed.
    for (const auto& [seconds, opens] : {std::pair(0.4f, false), std::pair(0.3f, true)}) {
        pointer.Press(PointOf("d0"));
        Pass(seconds);
        pointer.Release();
        FinishMove();
        EXPECT_EQ(CardAt("d0").IsOpen(), opens) << seconds;
    }

    // The hold counts real time.
    Time::SetScale(0.1f);
    pointer.Press(PointOf("h0"));
    // The drag begins between 0.30 and 0.35 real seconds. At a tenth of the speed, a hold counted
    // in game time would have reached just 0.035 by the second check.
    Pass(0.3f);
    EXPECT_EQ(State(), AdventureState::Preparation);
    Pass(0.05f);
    EXPECT_EQ(State(), AdventureState::Moving);
    pointer.Release();
    FinishMove();
    EXPECT_EQ(Board(), "heal1 | heal3 | hp5");
}

TEST_F(Move, ADragStartsPastATwentiethOfTheScreensHeight)
{
    platform.GetScreen().Resize(2560, 1440);
    EnterStage("?heal1 | heal3 | hp5");
    const Vec2 start = PointOf("h0");
    pointer.Press(start);
    // A twentieth of 1440 is 72 pixels, so 71 still counts as a press and 73 starts the drag.
    pointer.MoveTo(start + Vec2(0, 71));
    EXPECT_EQ(State(), AdventureState::Preparation);
    pointer.MoveTo(start + Vec2(0, 73));
    EXPECT_EQ(State(), AdventureState::Moving);
}

TEST_F(Move, AHeldCardShowsItsPartnersAndTheSecondButtonLetsGo)
{
    EnterStage("foe1/5 foe1/5 ?foe1/5 heal1 | sword3x2 heal1 | hp5");
    const CardDragAndDropService& move = Get<CardDragAndDropService>();
    BaseCard& sword = CardAt("h0");
    pointer.Press(PointOf(sword));
    for (const std::string place : {"d0", "d1", "d2", "d3", "h0", "h1", "hero", "discard"}) {
        // An open enemy and the discard are partners for the sword. The closed enemy, the other
        // cards, the hero and the sword itself are not.
        EXPECT_EQ(CardAt(place).CanInteractWithSelected(), place == "d0" || place == "d1" || place == "discard")
            << place;
    }

    // The path goes from a partner to a card that is none, back again, and then straight from one
    // partner to another, so the second card has to be both cleared and replaced.
    for (const auto& [place, isPartner] :
         {std::pair("d0", true), std::pair("d2", false), std::pair("d0", true), std::pair("d1", true)}) {
        pointer.MoveTo(PointOf(place));
        Pass(0.3f);
        EXPECT_EQ(move.SecondCard(), isPartner ? &CardAt(place) : nullptr) << place;
        // The held card follows the pointer to within a pixel, over partners and others alike.
        EXPECT_LT(glm::distance(PointOf(sword), PointOf(place)), 1);
    }
    EXPECT_EQ(LayerOf(sword), ObjectLayers::OnTop);

    // The first button is still down and the sword lies over d1, a valid target. Letting go here
    // must cancel the move, so that the later release does not strike.
    platform.GetPointer().Press(PointerButton::Secondary);
    app.Step();
    pointer.Release();
    FinishMove();
    EXPECT_EQ(Board(), "foe1/5 foe1/5 ?foe1/5 heal1 | sword3x2 heal1 | hp5");
    EXPECT_EQ(LayerOf(sword), ObjectLayers::Default);
    EXPECT_FALSE(CardAt("d0").CanInteractWithSelected());
}

TEST_F(Move, ATapDoesNothingWhileTheHeroIsSwitchedOff)
{
    EnterStage("?heal1 | | hp5");
    // The tap lands on d0 and not on the hero, yet the hero's collider being off is enough to stop
    // it.
    Hero().SetActiveCollider(false);
    Play("d0");
    EXPECT_EQ(Board(), "?heal1 | | hp5");
}

TEST_F(Move, DelayedWorkLeavesASweptDeskAndTheNextDeckAlone)
{
    for (const std::string first : {"?empty", "?trap1"}) {
        EnterStage(first + " #gate ; ?gold1 ?gold2 | | hp5");
        // Turning over d0, the last closed card, unlocks the gate, and the second tap goes
        // straight through it. Removal work still waiting for the old d0 must not take ?gold1,
        // which now lies in the same cell.
        Play("d0 d1");
        Pass(2);
        EXPECT_EQ(Board(), first == "?empty" ? "?gold1 ?gold2 | | hp5" : "?gold1 ?gold2 | | hp5 tox1");
    }
}

TEST_F(Move, ATrapSpringsAgainUntilItLeavesAndLeavesOnce)
{
    // The second tap comes ever later: well before the trap's removal, across it, and after it has begun.
    for (const auto& [wait, toxicity] :
         {std::pair(0.0f, 2), std::pair(0.4f, 2), std::pair(0.48f, 1), std::pair(0.52f, 1)}) {
        EnterStage("?trap1 | | hp5");
        // The point is kept because the later tap may come when d0 holds no card to look up.
        const Vec2 point = PointOf("d0");
        const Ref<BaseCard> trap = CardAt("d0");
        Play("d0");
        Pass(wait);
        pointer.Click(point);
        FinishMove();
        Pass(2);
        // Each springing adds 1 toxicity, so the two early taps end at 2. The two late ones come
        // to nothing and leave 1.
        EXPECT_EQ(Board(), "| | hp5 tox" + std::to_string(toxicity)) << wait;
        EXPECT_FALSE(trap);
    }
}

TEST_F(Move, ATrapThatLeavesUnderThePointerIsLetGo)
{
    for (const bool isPressed : {false, true}) {
        EnterStage("?trap1 | | hp5");
        const Vec2 point = PointOf("d0");
        const Ref<BaseCard> trap = CardAt("d0");
        Play("d0");
        pointer.MoveTo(point);
        if (isPressed) {
            pointer.Press(point);
        }
        // Hovering alone already selects the trap, so both passes of the loop start from the same
        // selection.
        EXPECT_EQ(Get<CardDragAndDropService>().SelectedCard(), trap.Get());
        // Stops at the moment the trap begins to leave, while the object still exists; the
        // selection has to be dropped by then and not when the card is destroyed.
        StepUntil([&] { return trap->IsLeavingPlay(); });
        EXPECT_EQ(Get<CardDragAndDropService>().SelectedCard(), nullptr);
        pointer.Release();
        Pass(1);
        EXPECT_EQ(State(), AdventureState::Selection);
        EXPECT_EQ(Board(), "| | hp5 tox1");
    }
}

TEST_F(Move, APauseHoldsAStrikeAndKeepsThePointerOffTheCards)
{
    EnterStage("foe2/5 . . . ?gold1 | sword3x2 | hp5");
    pointer.Press(PointOf("h0"));
    pointer.MoveTo(PointOf("d0"));
    Pass(0.2f);
    pointer.Release();
    pointer.Click("PauseButton");
    // Three seconds are far longer than a strike takes, so an unchanged board means that the blow
    // was held and not just slow.
    Pass(3);
    EXPECT_EQ(Board(), "foe2/5 . . . ?gold1 | sword3x2 | hp5");
    pointer.Click("Resume");
    FinishMove();

    pointer.Click("PauseButton");
    pointer.Click(PointOf("d4"));
    EXPECT_EQ(State(), AdventureState::Selection);
    // One board answers for both pauses: the held strike has landed after the first (5 - 3 = 2 for
    // the enemy, 5 - 2 = 3 for the hero), and the tap during the second has left ?gold1 closed.
    EXPECT_EQ(Board(), "foe2/2 . . . ?gold1 | sword3x1 | hp3");
}

TEST_F(Move, ALeavingCardStaysOutOfReachWhenAScriptFreesTheField)
{
    EnterStage("gold1 | | hp5");
    BaseCard& gold = CardAt("d0");
    // The clearing is started and not awaited. No frame passes before the colliders are switched
    // on, so the leaving card is still on the desk for that call to find.
    Get<CardDestructionService>().ClearDeskCards().Forget();
    Field().SetActiveCollidersForAllCards(true);
    EXPECT_FALSE(gold.ColliderIsActive());
}

TEST_F(Move, AFlickAfterASaleSellsNothing)
{
    EnterShop("heal3@9 | heal1 heal2 | hp10");
    Play("h0>sell");
    // With heal1 sold, heal2 has moved up to h0. The flick picks it up there, and it must stay in
    // the hand with the gold still at 1.
    pointer.Drag(PointOf("h0"), {640, 700});
    FinishMove();
    EXPECT_EQ(Board(), "heal3@9 | heal2 | hp10 $1");
}

TEST_F(Move, AligningTheHandLowersTheCardThatItRaised)
{
    EnterStage("heal2 | heal1 | hp5");
    Get<HandCardsDealer>().AlignHandCards().Forget();
    EXPECT_EQ(LayerOf(CardAt("h0")), ObjectLayers::OnTop);
    // Collecting a card starts while the first alignment is in flight, so the two overlap. The
    // later one must not leave h0 raised for good.
    Get<HandCollectorService>().CollectCard(CardAt("d0")).Forget();
    Pass(1);
    EXPECT_EQ(LayerOf(CardAt("h0")), ObjectLayers::Default);
    // The collected card can still be raised afterwards, so the overlap has left nothing behind
    // that blocks a later change of layer.
    CardAt("h1").SetOnTopRender(true);
    EXPECT_EQ(LayerOf(CardAt("h1")), ObjectLayers::OnTop);
}

TEST_F(Move, ThePressLetsGoOfACardWhenItsPairIsResolved)
{
    EnterStage("foe0/5 | heal1 | hp5");
    // Using the card takes it out of the hand, so h0 could not be looked up again after the click.
    const Ref<BaseCard> heal = CardAt("h0");
    pointer.Click(PointOf("h0"));
    // A flight does not turn the card; the press would go on to shrink it.
    const Vec3 scale = heal->Object().LocalScale();
    Pass(0.1f);
    EXPECT_EQ(heal->Object().LocalScale(), scale);
    FinishMove();

    // A card that stays on the desk is not left half lifted.
    const Vec3 cell = CardAt("d0").Object().Position();
    pointer.MoveTo(PointOf("d0"));
    Pass(0.2f);
    pointer.Click(PointOf("d0"));
    ASSERT_EQ(State(), AdventureState::Applying);
    EXPECT_LT(glm::distance(CardAt("d0").Object().Position(), cell), 1e-4f) << "it is still sinking";
    // Left where it was, the pointer would lift the card again as soon as picking resumes, and the
    // checks below would measure that lift.
    pointer.MoveTo({0, 0});
    FinishMove();
    Pass(1);
    EXPECT_LT(glm::distance(CardAt("d0").Object().Position(), cell), 1e-4f);
    EXPECT_EQ(CardAt("d0").Object().LocalScale(), Vec3(1));
}
