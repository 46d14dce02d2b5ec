// The card-pair rules and the end of a turn, as boards, moves and results.
#include "Engine/Graphics/Renderer.h"
#include "Game/Adventure/Desk/CardPointTransform.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"
#include "Game/Adventure/Resolver/ResolveResult.h"
#include "Game/Adventure/Resolver/Resolvers/Scenatio/NPCHeroResolvers.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/ObjectLayers.h"
#include "Support/StageTest.h"

using namespace Quillmoor;

namespace {

// Each row gives a board, the moves to play and the board that must result, with an optional
// refusal key. Check enters the stage or shop for a row, plays the moves, compares the refusal,
// lets delayed work finish and then compares the board. After that it looks at every card for a
// wrong place, turn or layer, so a rule that gives the right result but leaves an animation
// hanging fails too. Later tests use the same fixture directly where a table cannot express the
// check.
struct Case {
    const char* before;
    const char* moves;
    const char* after;
    std::string refusal = "";
};

class Rules : public StageTest {
protected:
    void Check(std::initializer_list<Case> cases, bool isShop = false)
    {
        for (const Case& row : cases) {
            SCOPED_TRACE(std::string(row.before) + "  then  " + row.moves);
            isShop ? EnterShop(row.before) : EnterStage(row.before);
            Play(row.moves);
            // A row without a refusal demands that none was shown, so an unexpected message fails
            // as well.
            EXPECT_EQ(Refusal(), row.refusal.empty() ? "" : "stage.refusal." + row.refusal);
            // Spent traps and empties leave the desk some time after the move, so the board is
            // read once they are gone.
            Pass(1.2f);
            EXPECT_EQ(Board(), row.after);
            ExpectEveryCardAtRest();
        }
    }

    // Nothing is left lying about, hanging in the air, raised or outlined.
    void ExpectEveryCardAtRest()
    {
        // The pointer is parked first, since a card under it would be lifted and count as out of
        // place.
        pointer.MoveTo({0, 0});
        Pass(0.2f);
        for (const BaseCard* card : app.GetWorld().ActiveScene().Root().GetComponentsInChildren<BaseCard>()) {
            const CardPointTransform slot = Field().FindCardWorldPoint(*card);
            EXPECT_LT(glm::distance(card->Object().Position(), slot.Position), 1e-3f);
            // A quaternion and its negative describe the same turn, hence the absolute value. The
            // limit allows a little over one and a half degrees.
            EXPECT_GT(std::abs(glm::dot(card->Object().Rotation(), slot.Rotation * card->FaceRotation())), 0.9999f);
            EXPECT_EQ(card->Object().GetComponentInChildren<Renderer>()->Object().Layer(), ObjectLayers::Default);
            EXPECT_TRUE(card->ColliderIsActive());
            EXPECT_FALSE(card->CanInteractWithSelected());
        }
    }
};

} // namespace

// In these tables an open foe1/9 stands by: it takes 1 health whenever a move ends the turn.

TEST_F(Rules, TurningACardOverEndsTheTurn)
{
    // In the first row six cards are turned over and foe1/9 strikes six times, 10 - 6 = 4. The
    // last row shows the toxicity limit: 3 + 4 stops at 5.
    Check({
        {"?heal3 ?armor2 ?detox1 ?sword3x2 ?gold2 ?gate foe1/9 | | hp10", "d0 d1 d2 d3 d4 d5",
         "heal3 armor2 detox1 sword3x2 gold2 gate foe1/9 | | hp4"},
        {"?heal3 | heal1 heal1 heal1 heal1 heal1 | hp10", "d0", "heal3 | heal1 heal1 heal1 heal1 heal1 | hp10"},
        {"?empty foe1/9 | | hp10", "d0", ". foe1/9 | | hp9"},
        {"empty foe1/9 | | hp10", "d0", ". foe1/9 | | hp9"},
        {"?trap2 foe1/9 | | hp10 tox1", "d0", ". foe1/9 | | hp9 tox3"},
        {"?trap4 | | hp10 tox3", "d0", "| | hp10 tox5"},
    });
}

TEST_F(Rules, TakingAndUsingCardsIsFree)
{
    // Health staying put next to foe1/9 shows that no turn ended. Armor replaces what is worn
    // instead of adding to it (2 becomes 3, not 5), healing stops at 10, and the second detox2
    // finds 1 toxicity left and takes it to 0.
    Check({
        {"heal3 armor2 detox1 sword3x2 gold2 foe1/9 | | hp10 $1", "d3 d0 d2 d1 d4",
         ". . . . . foe1/9 | sword3x2 heal3 detox1 armor2 | hp10 $3"},
        {"foe1/9 | heal3 heal4 | hp5", "h0", "foe1/9 | heal4 | hp8"},
        {"foe1/9 | heal3 heal4 | hp8", "h1>hero", "foe1/9 | heal3 | hp10"},
        {"foe1/9 | armor3 | hp5 armor2", "h0", "foe1/9 | | hp5 armor3"},
        {"foe1/9 | detox2 detox2 | hp5 tox3", "h0 h0", "foe1/9 | | hp5"},
        {"foe1/9 | heal1 sword3x2 heal2 | hp5", "h1>discard", "foe1/9 | heal1 heal2 | hp5"},
    });
}

TEST_F(Rules, RefusedMovesChangeNothing)
{
    // The same board is passed as before and after, so a lost card, a spent use or a blow from a
    // wrongly ended turn shows up.
    const auto refused = [this](const char* board, const char* moves, const char* refusal = "") {
        Check({{board, moves, board, refusal}});
    };
    refused("heal3 foe1/9 | heal1 heal1 heal1 heal1 heal1 | hp5", "d0", "hand_is_full");
    refused("foe1/9 | heal3 | hp10", "h0", "health_is_full");
    // Equal armor is refused too; it has to be better than what is worn.
    refused("foe1/9 | armor3 | hp5 armor3", "h0", "putting_on_less_armor");
    refused("foe1/9 | detox1 | hp5", "h0", "toxicity_is_empty");
    refused("#gate ?heal1 foe1/9 | | hp5", "d0", "need_open_all_cards");
    // The hero is no partner for this drag, so there is nothing to explain.
    refused("foe1/9 | heal3 | hp10", "h0>hero");
    // One after another: a tapped sword, the sword on the hero, on a closed enemy, the heal on an
    // enemy, the sword on another hand card, then taps on the hero, the discard and a closed
    // character's open neighbour.
    refused("foe1/9 ?foe1/1 npc | sword3x2 heal3 | hp5", "h0 h0>hero h0>d1 h1>d0 h0>h1 hero discard d2");
}

TEST_F(Rules, EnemiesComeUpInGroupsAndStrikeFromTheNextTurnOn)
{
    // In the first row the group spreads from cell 1 to 2 and 3, down to 6 and 7, and on to 11.
    // The enemy foe2/1 was open before the move and strikes alone, 10 - 2 = 8. In the second row
    // the pair opened by d0 waits until d2 ends the next turn, then deals 1 + 2.
    Check({
        // Cell 4 is not beside cell 3, and the group stops at other cards, open enemies and gaps.
        {". ?foe1/1 ?foe1/1 ?foe1/1 ?foe1/1 ?heal1 ?foe1/1 ?foe1/1 . ?foe1/1 foe2/1 ?foe1/1 | | hp10", "d1",
         ". foe1/1 foe1/1 foe1/1 ?foe1/1 ?heal1 foe1/1 foe1/1 . ?foe1/1 foe2/1 foe1/1 | | hp8"},
        {"?foe1/1 ?foe2/1 ?heal1 | | hp10", "d0 d2", "foe1/1 foe2/1 heal1 | | hp7"},
        {"foe1/1 foe2/1 ?heal1 | | hp5 armor2", "d2", "foe1/1 foe2/1 heal1 | | hp4"},
        {"foe3/1 ?heal1 | | hp5 armor5", "d1", "foe3/1 heal1 | | hp5 armor2"},
    });
}

TEST_F(Rules, AStrikePastTheLargestIntegerStillKills)
{
    // Together the two blows come to 2147483649, which a 32-bit int cannot hold; a wrapped sum
    // would be negative and spare the hero.
    EnterStage("foe2147483647/9 foe2/9 | | hp5");
    pointer.Click(PointOf("d0"));
    Pass(2);
    EXPECT_EQ(State(), AdventureState::PlayerDead);
}

// A saved run may carry any armor: below zero it absorbs nothing and adds nothing to a blow.
TEST_F(Rules, ArmorFromAnOddSaveNeitherWrapsNorAddsToABlow)
{
    // The first blow lands in full, 5 - 2 = 3, and the odd armor is gone. In the second row the
    // armor takes exactly the whole blow and ends at 0 with health untouched.
    Check({
        {"foe2/9 | | hp5 armor-2147483648", "d0", "foe2/8 | | hp3"},
        {"foe2147483647/9 | | hp5 armor2147483647", "d0", "foe2147483647/8 | | hp5"},
    });
}

TEST_F(Rules, Fighting)
{
    // A bare hand deals 1. An enemy that survives a blow, or another open one, strikes back at the
    // end of the turn, while the bow's shots do not end it. The number after "~" is toxicity that
    // arrives when the enemy dies and not when it is hit; what follows ">" is left in its cell.
    Check({
        {"foe2/2 | | hp10", "d0", "foe2/1 | | hp8"},
        {"foe2/1 foe1/9 | | hp10", "d0", ". foe1/9 | | hp9"},
        {"foe2/5 | sword3x2 heal1 | hp10", "h0>d0", "foe2/2 | sword3x1 heal1 | hp8"},
        {"foe2/5 | sword3x2 heal1 | hp10", "h0>d0 h0>d0", "| heal1 | hp8"},
        {"foe2/5 foe1/9 | bow3x2 | hp10", "h0>d0 h0>d0", ". foe1/9 | | hp10"},
        {". foe2/1>heal3 | | hp10", "d1", ". heal3 | | hp10"},
        {". foe2/1>?heal3 | sword1x2 | hp10", "h0>d1", ". ?heal3 | sword1x1 | hp10"},
        // An enemy that is dropped face up strikes at once.
        {"foe2/1>foe3/3 | | hp10", "d0", "foe3/3 | | hp7"},
        {"foe1/2~2 | | hp10", "d0", "foe1/1 | | hp9"},
        {"foe1/1~2>gold1 | | hp10 tox1", "d0", "gold1 | | hp10 tox3"},
        {"foe1/1~2 | sword1x1 | hp10", "h0>d0", "| | hp10 tox2"},
    });
}

TEST_F(Rules, FullToxicityCostsHealthFromTheNextTurnOn)
{
    // The first turn that ends at 5 toxicity sets a mark, and later turns cost 1 health past any
    // armor: three turns give 10 - 2 = 8. In the fourth row detox1 lifts the mark, trap1 sets it
    // anew, and only the last turn costs health.
    Check({
        {"?trap5 | | hp10", "d0", "| | hp10 tox5"},
        {"?gold1 ?gold1 ?gold1 | | hp10 armor3 tox5", "d0 d1 d2", "gold1 gold1 gold1 | | hp8 armor3 tox5"},
        {"?gold1 foe0/9 | bow1x2 | hp10 tox5", "d0 d0 h0>d1", ". foe0/8 | bow1x1 | hp10 tox5 $1"},
        {"?gold1 ?trap1 ?gold1 | detox1 | hp10 tox5", "d0 h0 d1 d2", "gold1 . gold1 | | hp9 tox5"},
        // The mark goes along to the next deck.
        {"gate ; ?gold1 | | hp10 tox5", "d0 d0", "gold1 | | hp9 tox5"},
    });
}

TEST_F(Rules, ThePassageAndItsLock)
{
    // Going through ends the turn, so foe2/9 still strikes on the way out. The lock opens once no
    // closed card is left, and a closed card dropped by a dying enemy keeps it shut.
    Check({
        {"gate foe2/9 ?heal1 ; . ?gold1 ?gate | sword3x2 | hp10", "d0", ". ?gold1 ?gate | sword3x2 | hp8"},
        {"#gate ?gold1 ?gold1 | | hp10", "d1", "#gate gold1 ?gold1 | | hp10"},
        {"#gate ?gold1 ?foe1/1 | | hp10", "d1 d2", "gate gold1 foe1/1 | | hp10"},
        {"#gate foe0/1>?gold1 | | hp10", "d1", "#gate ?gold1 | | hp10"},
        {"gate ; #gate ?gold1 | | hp10", "d0", "#gate ?gold1 | | hp10"},
        {"#gate ?empty ; ?gate ?gold1 | | hp10", "d1 d0 d1", "?gate gold1 | | hp10"},
    });
}

TEST_F(Rules, BuyingAndSelling)
{
    // Cards move up after a purchase, so "o0 o0" buys two different ones. With too little gold and
    // a full hand at once, the price is the refusal given. A sale pays 1 whatever the card, and
    // using heal1 at full toxicity costs no health here, since no turn ends.
    Check(
        {
            {"heal3@4 sword3x2@1 armor2@2 | detox1 | hp5 $5", "o0 o0", "armor2@2 | detox1 heal3 sword3x2 | hp5"},
            {"heal3@4 | | hp5 $3", "o0", "heal3@4 | | hp5 $3", "not_enough_scrolls"},
            {"heal3@4 | heal1 heal1 heal1 heal1 heal1 | hp5 $3", "o0",
             "heal3@4 | heal1 heal1 heal1 heal1 heal1 | hp5 $3", "not_enough_scrolls"},
            {"heal3@4 | heal1 heal1 heal1 heal1 heal1 | hp5 $4", "o0",
             "heal3@4 | heal1 heal1 heal1 heal1 heal1 | hp5 $4", "hand_is_full"},
            {"heal3@2 | sword3x2 armor9 | hp5", "h1>sell h0>sell o0", "| heal3 | hp5"},
            {"heal3@2 | heal1 sword3x2 | hp5 tox5", "h0 sell h0>o0 h0>exit", "heal3@2 | sword3x2 | hp6 tox5"},
        },
        true);
}

TEST_F(Rules, ACharacterAnswersToTheFirstRuleThatAScriptAdded)
{
    EnterStage("npc ?npc foe1/9 ; ?gold1 | | hp10");
    Get<InteractablePairsResolverAddService>().AddResolver<NPCHeroPassageResolver>();
    Get<InteractablePairsResolverAddService>().AddResolver<ResonatorNPCHeroPassageResolver>();
    // Turning over d1 costs the 1 health. Talking to d0 then follows the passage rule, added
    // first, and moves on to the next deck.
    Play("d1 d0");
    EXPECT_EQ(Board(), "?gold1 | | hp9");

    EnterStage("npc foe1/9 | | hp10");
    // Added alone, this rule just removes the character and costs no turn. It also shows that the
    // rules added in the previous stage are gone.
    Get<InteractablePairsResolverAddService>().AddResolver<ResonatorNPCHeroPassageResolver>();
    Play("d0");
    EXPECT_EQ(Board(), ". foe1/9 | | hp10");
}

TEST_F(Rules, APairFindsItsRuleInEitherOrder)
{
    EnterStage("foe1/1 | heal3 | hp10");
    IInteractablePairsResolverService& rules = Get<IInteractablePairsResolverService>();
    EXPECT_EQ(rules.CheckInteractionResult(&Hero(), &CardAt("h0")), ResolveResult::HealthIsFull);
    EXPECT_EQ(rules.CheckInteractionResult(&CardAt("discard"), &CardAt("h0")), ResolveResult::Ok);
    EXPECT_EQ(rules.CheckInteractionResult(&CardAt("h0"), nullptr), ResolveResult::Fail);
    // Asking about a pair without a rule is allowed and answers Fail; resolving a heal with an
    // enemy, which have none, is an error of the caller and throws.
    EXPECT_THROW(rules.Resolve(&CardAt("h0"), &CardAt("d0")).Forget(), std::logic_error);
}
