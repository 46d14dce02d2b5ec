// Decks, fields and shops.
#include "Check/Checks.h"
#include "Check/Decks.h"
#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Cards/Model/PassageCard.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Scenario/Scripts/PrologueScenarios.h"
#include "Game/Scenario/Scripts/TalkingScenarios.h"
#include "Game/Scenario/Scripts/Tutorial03.h"

#include <set>

namespace Quillmoor::Playtest {
namespace {

// Walks the stage and shop points of the loaded definitions and records as findings the settings
// that play could not cope with. CheckPoints is the entry: it sends each stage to CheckStage and
// each shop to CheckShop, then looks at the locked cards. A stage is judged from the outside in,
// first its field, then the scripts of its decks together, then deck by deck for a way out and for
// cards that fit the desk. The functions share no state except the Findings object, and mostly
// carry on after a breach, so one run can report several faults of the same point.
template <class Card>
bool HasFunctionCard(const CardsField& field)
{
    return std::ranges::any_of(field.Functional->GetCards(), [](const auto& card) { return As<Card>(card.Get()); });
}

// Tells whether the deck's script can stand in for a passage card. Three scripts count by their
// type alone. The boss's script counts only where an NPC card is dealt, so its deck with the boss
// in it still needs a real passage.
bool ScriptLeadsOut(const BaseAdventurePointDeckConfig& deck)
{
    const BaseAdventureScenarioConfig* script = deck.ScenarioConfig;
    return As<Tutorial03_ScenarioConfig>(script) || As<PrologueTutorialWithDoc_ScenarioConfig>(script) ||
           As<PrologueFinal_ScenarioConfig>(script) ||
           (As<BossOddScientist_ScenarioConfig>(script) && CountOf<NPCCardConfig>(CardsOf(deck)) > 0);
}

void CheckWayOut(Findings& findings, const BaseAdventurePointDeckConfig& deck)
{
    const Cards cards = CardsOf(deck);
    const int passages = CountOf<PassageCardConfig>(cards);
    // A random deck names its passage in a field of its own, so that field is tested instead of
    // the number of passages among the cards.
    if (const auto* random = As<RandomDeck>(&deck)) {
        findings.Require(As<PassageCardConfig>(random->PassageCard()), deck, "passageCard", "must be a passage");
    } else {
        findings.Require(passages > 0 || ScriptLeadsOut(deck), deck, "cards", "the deck has no way out");
    }
    // Drops count too: one passage on the desk and another dropped by an enemy already breaks the
    // rule. So does a locked deck with no passage at all, even if its script leads out.
    findings.Require(!deck.IsExitLocked() || (passages == 1 && CountOf<PassageCardConfig>(DropsOf(cards)) == 0), deck,
                     "isExitLocked", "an exit-locked deck needs exactly one passage");
}

void CheckRandomDeck(Findings& findings, const RandomDeck& deck, const CardDeskCells& cells)
{
    // Both ranges include their start and exclude their end: (3, 6) stands for 3, 4 or 5 cards.
    const Vec2Int size = deck.MinMaxCardsCount();
    const Vec2Int enemies = deck.MinMaxEnemiesCount();
    findings.Require(size.x >= 1 && size.x < size.y, deck, "minMaxCardsCount",
                     "the range must start at 1 or more, and below its end");
    // The largest deal is one below the end of the range. On a desk of 2 by 3 cells, (3, 7) passes
    // with at most 6 cards, and (3, 8) fails. A desk one cell wide or high fails whatever the
    // count.
    findings.Require(size.y - 1 <= cells.CellsCount() && cells.Dimension.x >= 2 && cells.Dimension.y >= 2, deck,
                     "minMaxCardsCount", "the deck does not fit the desk");
    findings.Require(enemies.x >= 0 && enemies.x < enemies.y, deck, "minMaxEnemiesCount",
                     "the range must start at 0 or more, and below its end");
    // The tables are held by pointer, so pairing each with the key to report does not copy it.
    for (const auto& [table, key] :
         {std::pair(&deck.EnemiesCards(), "enemiesCards"), std::pair(&deck.DeckCards(), "deckCards")}) {
        for (const auto& [card, weight] : *table) {
            findings.Require(weight > 0, deck, key, "the weight of " + card->Name() + " must be positive");
        }
    }
}

void CheckFixedDeck(Findings& findings, const FixedDeck& deck, const CardDeskCells& cells)
{
    // Inserting a cell that is already in the set yields false, which is how a repeat shows: for
    // cells 2, 4, 2 the third insert fails. A cell off the desk is entered as well, so using it
    // twice brings both complaints.
    std::set<int> taken;
    for (const auto& [card, cell] : deck.Cards()) {
        const std::string name = "cell " + std::to_string(cell);
        findings.Require(cell >= 0 && cell < cells.CellsCount(), deck, "cards", name + " is off the desk");
        findings.Require(taken.insert(cell).second, deck, "cards", name + " is used twice");
    }
}

// A rule that a script adds stays for the rest of the point, and these two claim the same tap.
void CheckNpcRules(Findings& findings, const AdventurePointConfig& point)
{
    bool leadsOn = false;
    bool isUsedUp = false;
    // The flags gather over all decks before the test, so the two rules clash even when one comes
    // from the first deck and the other from the last, in either order.
    for (const DeckAtPoint& place : DecksOf(point)) {
        const BaseAdventureScenarioConfig* script = place.deck.ScenarioConfig;
        const auto* doc = As<PrologueTutorialWithDoc_ScenarioConfig>(script);
        leadsOn |= As<Tutorial03_ScenarioConfig>(script) || As<BossOddScientist_ScenarioConfig>(script);
        isUsedUp |= doc && doc->AddResonatorInteractionResolver;
    }
    findings.Require(!leadsOn || !isUsedUp, point, "decks", "the two rules for NPC cards must not share a point");
}

void CheckStage(Findings& findings, const AdventurePointConfig& point)
{
    const CardsField& field = point.Field.Prototype();
    findings.Require(HasFunctionCard<DiscardCard>(field), point, "field", "a stage's field needs a discard card");
    // The deck checks below measure against the cells of the desk, so a stage without a proper
    // desk stops here.
    if (!findings.Require(field.Desk && !field.Shop, point, "field", "a stage's field needs a desk, and no shop row")) {
        return;
    }
    CheckNpcRules(findings, point);
    for (const DeckAtPoint& place : DecksOf(point)) {
        CheckWayOut(findings, place.deck);
        findings.Require(!As<Shop_ScenarioConfig>(place.deck.ScenarioConfig), place.deck, "scenarioConfig",
                         "a deck cannot have a shop's script");
        // A deck that is neither random nor fixed gets only the two checks above.
        if (const auto* random = As<RandomDeck>(&place.deck)) {
            CheckRandomDeck(findings, *random, *place.Cells());
        } else if (const auto* fixed = As<FixedDeck>(&place.deck)) {
            CheckFixedDeck(findings, *fixed, *place.Cells());
        }
    }
}

void CheckShop(Findings& findings, const ShopPointConfig& shop)
{
    const CardsField& field = shop.Field.Prototype();
    findings.Require(field.Shop && !field.Desk, shop, "field", "a shop's field needs a shop row, and no desk");
    findings.Require(HasFunctionCard<PassageCard>(field) && HasFunctionCard<SellCard>(field) &&
                         HasFunctionCard<NPC_Card>(field),
                     shop, "field", "a shop's field needs a passage, the sell card and the shopkeeper");
    // A shop may go without a script, but if it has one, it must be the shop's own kind.
    findings.Require(!shop.ScenarioConfig || As<Shop_ScenarioConfig>(shop.ScenarioConfig), shop, "scenarioConfig",
                     "a shop cannot have a deck's script");

    const ShopItemsConfig& stock = *shop.ShopItemsConfig;
    // Together with the next check this keeps 0 <= locked <= itemsCount <= stock. With 8 items in
    // stock, 5 on offer and 2 locked pass. A negative itemsCount fails here, as no locked count
    // can satisfy both bounds.
    findings.Require(shop.LockedItemsCount >= 0 && shop.LockedItemsCount <= shop.ItemsCount, shop, "lockedItemsCount",
                     "must lie between 0 and itemsCount");
    findings.Require(shop.ItemsCount <= std::ssize(stock.Items), shop, "itemsCount", "is more than the stock");
    for (const auto& [card, price, weight] : stock.Items) {
        findings.Require(card->CanBeCarried(), stock, "items", card->Name() + " cannot be carried");
        findings.Require(price >= 0 && weight > 0, stock, "items",
                         card->Name() + " needs a positive weight and a price of 0 or more");
    }
}

} // namespace

void CheckPoints(Findings& findings)
{
    for (const AdventurePointConfig* point : findings.Definitions<AdventurePointConfig>()) {
        CheckStage(findings, *point);
    }
    for (const ShopPointConfig* shop : findings.Definitions<ShopPointConfig>()) {
        CheckShop(findings, *shop);
    }
    // CheckWayOut counts passages without asking whether they are locked, so its verdict holds
    // only while no passage is among the locked cards.
    const auto& locked = findings.Definition<LockedItemsStorage>();
    findings.Require(CountOf<PassageCardConfig>(locked.Items) == 0, locked, "items",
                     "a locked passage would leave decks without a way out");
}

} // namespace Quillmoor::Playtest
