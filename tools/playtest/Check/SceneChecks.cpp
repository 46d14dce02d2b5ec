// The boss, and the Doc's two scenes.
#include "Check/Checks.h"
#include "Check/Decks.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Scenario/Scripts/PrologueScenarios.h"
#include "Game/Scenario/Scripts/TalkingScenarios.h"

#include <set>

namespace Quillmoor::Playtest {
namespace {

// Where the two scenes deal to.
constexpr int RESONATOR_CELL = 1;
constexpr int PASSAGE_CELL = 6;

// The script speaks once in a deck: either the boss's line, or the last words that open the way out.
void CheckBoss(Findings& findings, const BossOddScientist_ScenarioConfig& script, const FixedDeck& deck,
               const DeckAtPoint& place)
{
    const Cards cards = CardsOf(deck);
    // The same script also serves the deck with the beaten form. Without the boss among the cards
    // there is nothing to check here.
    if (std::ranges::count(cards, script.BossOddScientistConfig) == 0) {
        return;
    }
    findings.Require(CountOf<PassageCardConfig>(cards) > 0, deck, "cards", "a deck with the boss needs a passage");
    findings.Require(CountOf<NPCCardConfig>(cards) + CountOf<NPCCardConfig>(DropsOf(cards)) == 0, deck, "cards",
                     "the beaten form must be neither dealt nor dropped beside the boss");
    // The later deck must point to this very script object, not just to one of the same type. For
    // a boss in deck 1, a beaten form in deck 2 will do, but one in deck 0 will not.
    const auto isBeatenDeck = [&](const DeckAtPoint& other) {
        return other.index > place.index && other.deck.ScenarioConfig == &script &&
               CountOf<NPCCardConfig>(CardsOf(other.deck)) > 0;
    };
    findings.Require(std::ranges::any_of(DecksOf(place.point), isBeatenDeck), place.point, "decks",
                     "the beaten form needs a later deck of its own, with the boss's script");
}

void RequireDocAndRoom(Findings& findings, const NPCCardConfig* doc, const FixedDeck& deck, const DeckAtPoint& place)
{
    // Counts this exact config, so a second copy of the Doc fails just as a missing one does.
    findings.Require(std::ranges::count(CardsOf(deck), doc) == 1, deck, "cards", "the Doc must be on the desk, once");
    // Cells are numbered from 0, so cell 6 takes a desk of at least 7: 3 by 3 is enough, 2 by 3 is
    // not.
    findings.Require(place.Cells()->CellsCount() > PASSAGE_CELL, place.point, "field",
                     "the desk has no cell for the scene's passage");
}

// The passage is dealt only once the desk is bare.
void CheckDoc(Findings& findings, const PrologueTutorialWithDoc_ScenarioConfig& script, const FixedDeck& deck,
              const DeckAtPoint& place)
{
    RequireDocAndRoom(findings, script.DocCardConfig, deck, place);
    Cards cards = CardsOf(deck);
    // Dropped cards come to lie on the desk too and would keep it from being bare, so they must
    // pass the same test as the dealt ones.
    std::ranges::copy(DropsOf(cards), std::back_inserter(cards));
    for (const BaseCardConfig* card : cards) {
        // An NPC card can go only if the script adds its resolver for them. The Doc himself is
        // exempt from the test below.
        const bool canBeTakenAway = card->CanBeCarried() || As<GoldCardConfig>(card) || As<EnemyCardConfig>(card) ||
                                    (As<NPCCardConfig>(card) && script.AddResonatorInteractionResolver);
        findings.Require(canBeTakenAway || card == script.DocCardConfig, deck, "cards",
                         card->Name() + " cannot be taken off the Doc's desk by a move");
    }
}

void CheckFinalScene(Findings& findings, const PrologueFinal_ScenarioConfig& script, const FixedDeck& deck,
                     const DeckAtPoint& place)
{
    RequireDocAndRoom(findings, script.DocCardConfig, deck, place);
    std::set<int> taken;
    for (const auto& [card, cell] : deck.Cards()) {
        // A cell listed twice goes unnoticed here, since CheckFixedDeck is what looks for repeats.
        taken.insert(cell);
    }
    // The insert both tests the cell and reserves it, so an enemy of the script placed in cell 1
    // is refused below.
    findings.Require(taken.insert(RESONATOR_CELL).second, deck, "cards", "cell 1 must be free for the resonator");
    for (const auto& [card, cell] : script.Enemies) {
        // The range is tested first, so a cell off the desk is not entered as taken. Each accepted
        // enemy takes its cell: with two enemies for cell 4, the second is reported.
        findings.Require(cell >= 0 && cell < place.Cells()->CellsCount() && taken.insert(cell).second, script,
                         "enemies", "cell " + std::to_string(cell) + " is taken or off the desk");
    }
}

} // namespace

void CheckScenes(Findings& findings)
{
    // Each check takes the findings first and gets script, deck and place from the walk over the
    // decks. The std::ref matters, as bind_front would otherwise store a copy of the findings and
    // the results would be lost with it.
    ForEachScriptedDeck<BossOddScientist_ScenarioConfig>(findings, std::bind_front(CheckBoss, std::ref(findings)));
    ForEachScriptedDeck<PrologueTutorialWithDoc_ScenarioConfig>(findings,
                                                                std::bind_front(CheckDoc, std::ref(findings)));
    ForEachScriptedDeck<PrologueFinal_ScenarioConfig>(findings, std::bind_front(CheckFinalScene, std::ref(findings)));
}

} // namespace Quillmoor::Playtest
