// The three tutorials that lead the player, and can therefore trap her.
#include "Check/Checks.h"
#include "Check/Decks.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/ToxicityEnemyAbility.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Interactable/Creatures/InteractionController.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Game/Map/World/LocationMap.h"
#include "Game/Scenario/RescueEffects.h"
#include "Game/Scenario/Scripts/Tutorial01.h"
#include "Game/Scenario/Scripts/Tutorial02.h"
#include "Game/Scenario/Scripts/Tutorial03.h"

#include <numeric>
#include <set>
#include <span>

namespace Quillmoor::Playtest {
namespace {

// Checks the decks that carry the three tutorial scripts, so that the hero can finish each lesson
// with what she may hold when she gets there. CheckTutorials first makes sure that lessons stand
// only where the game opens, because the later checks reckon with the starting hand and the
// initial stats. The first two lessons need a free slot in the hand and stats that suit the
// lesson. The rescue is the reverse: it needs enemies that outlast the strongest hand, which a
// search over possible hands works out.
constexpr int BONE_DEPTH = 4;
constexpr int ARCHER_CELL = 5;

// Only where the game begins is it known with what hand and stats the hero arrives: at a point that the entry of a
// first chapter offers, and that no other point leads to, so that the hero comes to it before any other.
void CheckPlacement(Findings& findings)
{
    const int chapters = findings.Definition<LocationStorageConfig>().LocationCount();
    const auto isLesson = [](const DeckAtPoint& place) {
        const BaseAdventureScenarioConfig* script = place.deck.ScenarioConfig;
        return As<Tutorial01_ScenarioConfig>(script) || As<Tutorial02_ScenarioConfig>(script) ||
               As<Tutorial03_ScenarioConfig>(script);
    };
    for (int chapter = 0; chapter < chapters; ++chapter) {
        for (const LocationMap* map : MapsOf(findings, chapter)) {
            const std::vector<Ref<MapPoint>>& points = map->PointsContainer->Points;
            const std::vector<Ref<MapPoint>> firstPoints = map->PointsOfferedFrom(-1);
            for (const Ref<MapPoint>& point : points) {
                // A point that links to itself also counts as reached later.
                const bool isReachedLater = std::ranges::any_of(points, [&](const Ref<MapPoint>& other) {
                    return std::ranges::count(other->Connections, point, &MapPoint::MapPointConnection::Point) > 0;
                });
                // With a single chapter no point passes as the opening, because a lesson needs a
                // first chapter that does not repeat.
                const bool opensGame =
                    chapter == 0 && chapters > 1 && std::ranges::count(firstPoints, point) > 0 && !isReachedLater;
                for (const BaseLocationPointConfig* config : point->Configs) {
                    const auto* stage = As<AdventurePointConfig>(config);
                    // Configs that are not stages pass before their decks are asked for.
                    findings.Require(opensGame || !stage || std::ranges::none_of(DecksOf(*stage), isLesson),
                                     point->Object(), "name",
                                     config->Name() + " counts on a new hero, so it must open a first chapter that "
                                                      "does not repeat, and no other point may lead to it");
                }
            }
        }
    }
}

// The most cards that the hero can hold on reaching this deck.
int MostCardsBefore(const Findings& findings, const DeckAtPoint& place)
{
    const auto& startItems = findings.Definition<InventoryItemSetsProvider>().StartItems();
    int count = 0;
    // Only the first set of start items counts, and with no sets the hand starts empty.
    for (const StartCardsGroup& group : startItems.empty() ? std::vector<StartCardsGroup>() : startItems[0].Groups) {
        count += group.Count;
    }
    for (int index = 0; index < place.index; ++index) {
        const BaseAdventurePointDeckConfig& deck = place.point.GetDeckConfig(index);
        const Cards cards = CardsOf(deck);
        // What a random deck deals is not known beforehand, so the hand is taken to be full, and
        // RequireFreeSlot then fails.
        if (!As<FixedDeck>(&deck)) {
            return InventoryService::Capacity;
        }
        // The hero is assumed to pick up everything that can be carried. With 2 start cards, then
        // a first-lesson deck of 2 such cards and 1 enemy, the count is 2 + 2 + 1 - 1 = 4. The
        // total may exceed the capacity, since it is only compared with it.
        count += static_cast<int>(std::ranges::count_if(cards, &BaseCardConfig::CanBeCarried));
        count += CountOf<EnemyCardConfig>(cards); // Each may drop one.
        count -= As<Tutorial01_ScenarioConfig>(deck.ScenarioConfig) ? 1 : 0;
    }
    return count;
}

void RequireFreeSlot(Findings& findings, const DeckAtPoint& place)
{
    findings.Require(MostCardsBefore(findings, place) < InventoryService::Capacity, place.deck, "scenarioConfig",
                     "the hero may arrive with a full hand");
}

const CharacterStatsData& InitialStats(const Findings& findings)
{
    return findings.Definition<CharacterStatsProvider>().GetInitialData();
}

// Tells whether the enemies form one group of neighbouring cells. The list must not be empty, as
// the search starts from its first entry; both callers test the size first.
bool AreConnected(const std::vector<std::pair<int, const EnemyCardConfig*>>& enemies, const CardDeskCells& cells)
{
    std::set<int> reached{enemies.front().first};
    // Each round adds at least one cell until no more can be reached, so as many rounds as enemies
    // suffice. For three cells in a row listed as left, right, middle, the first round reaches the
    // middle and the second the right one.
    for (std::size_t round = 0; round < enemies.size(); ++round) {
        for (const auto& [cell, enemy] : enemies) {
            if (std::ranges::any_of(cells.GetNeighbourCells(cell), [&](int next) { return reached.contains(next); })) {
                reached.insert(cell);
            }
        }
    }
    // The set holds cells, so two enemies on the same cell leave it smaller than the list and
    // fail.
    return reached.size() == enemies.size();
}

void CheckFirstSteps(Findings& findings, const FixedDeck& deck, const DeckAtPoint& place)
{
    findings.Require(CountOf<HealCardConfig>(CardsOf(deck)) > 0, deck, "cards", "the lesson needs a heal card");
    const CharacterStatValue health = InitialStats(findings).Health;
    // A heal card teaches nothing at full health. The initial stats are sure to hold only in the
    // first deck, before any other has changed them.
    findings.Require(place.index == 0 && health.Current < health.Max, deck, "scenarioConfig",
                     "the hero must arrive below full health: as the first deck, with wounded initial stats");
    RequireFreeSlot(findings, place);
}

void CheckFirstFight(Findings& findings, const FixedDeck& deck, const DeckAtPoint& place)
{
    RequireFreeSlot(findings, place);
    const auto weapons = CellsWith<WeaponCardConfig>(deck);
    const auto enemies = CellsWith<EnemyCardConfig>(deck);
    // The size is tested before the neighbours, and leaving here on failure keeps the indexing
    // below within both lists.
    if (!findings.Require(!weapons.empty() && enemies.size() == 2 && AreConnected(enemies, *place.Cells()), deck,
                          "cards", "the lesson needs a weapon and exactly two enemies, side by side")) {
        return;
    }
    const EnemyCardConfig& first = *enemies[0].second;
    const EnemyCardConfig& second = *enemies[1].second;
    // Only the first weapon found is measured, and its damage must reach the enemy's full health
    // in a single blow.
    findings.Require(weapons[0].second->Damage >= first.MaxHealth, deck, "cards",
                     "one strike of the weapon must kill the enemy in the lower cell");
    findings.Require(CountOf<EnemyCardConfig>(DropsOf({&first, &second})) == 0, deck, "cards",
                     "neither enemy may drop an enemy");
    // She comes with the initial stats, or healed, as long as nothing before the lesson can hurt her.
    const bool canBeHurtBefore = std::ranges::any_of(DecksOf(place.point), [&](const DeckAtPoint& earlier) {
        const Cards cards = CardsOf(earlier.deck);
        return earlier.index < place.index && CountOf<EnemyCardConfig>(cards) + CountOf<ToxicTrapCardConfig>(cards) > 0;
    });
    findings.Require(!canBeHurtBefore, deck, "scenarioConfig", "an earlier deck of the point may hurt the hero");
    // The second strikes after the weapon's blow, and after every punch but the last. Should the trap of the first
    // fill her toxicity, each of those punches also costs a health point that armor does not absorb.
    const CharacterStatsData& stats = InitialStats(findings);
    const auto* toxic = As<ToxicEnemyAbilityData>(first.AbilityData);
    // The trap need only bring toxicity up to its maximum: from 0 with a maximum of 3, a trap of 3
    // poisons and one of 2 does not.
    const bool isPoisoned =
        toxic && stats.Toxicity.Current + toxic->ToxicTrapCardConfig->Toxicity >= stats.Toxicity.Max;
    // Punches do 1 damage each, so the second enemy strikes as many times as it has health. With
    // damage 2, health 3 and armor 1 that makes 6 - 1 = 5 wounds, and 3 more if poisoned, 8 in
    // all. The hero then needs at least 9 health, since equal numbers mean death.
    const int wounds =
        std::max(second.Damage * second.MaxHealth - stats.Armor, 0) + (isPoisoned ? second.MaxHealth : 0);
    findings.Require(wounds < stats.Health.Current, deck, "cards", "the hero may not survive the lesson");
}

// Every blow that these cards allow, for as many turns as they keep the hero standing.
int MostDamage(const Cards& cards, int endurance, int damageEachTurn)
{
    int free = 0;
    std::vector<int> blows;
    for (const BaseCardConfig* card : cards) {
        if (const auto* weapon = As<WeaponCardConfig>(card); weapon && weapon->NoDamageBack) {
            // A weapon that draws no blow in return costs no turn, so all its uses count in full,
            // however short the fight.
            free += weapon->Damage * weapon->Durability;
        } else if (weapon) {
            // Each use is a blow of its own. A negative durability is raised to 0 first, as the
            // cast would turn it into a huge count.
            blows.insert(blows.end(), static_cast<std::size_t>(std::max(weapon->Durability, 0)), weapon->Damage);
        } else if (As<HealCardConfig>(card) || As<ArmorCardConfig>(card)) {
            // Healing and armor do no damage themselves but buy more turns.
            endurance += As<AmountCardConfig>(card)->Amount;
        }
    }
    std::ranges::sort(blows, std::greater());
    // Rounds up, as the hero still acts in the turn that fells her: endurance 10 against 4 a turn
    // gives (10 + 3) / 4 = 3 turns. The divisor must be at least 1, which CheckRescue sees to.
    const int turns = (std::max(endurance, 0) + damageEachTurn - 1) / damageEachTurn;
    // Keeps the strongest blows that fit, or fills the spare turns with bare punches of 1. Blows
    // of 5, 5 and 3 come to 10 in two turns, and to 5 + 5 + 3 + 1 + 1 = 15 in five.
    blows.resize(static_cast<std::size_t>(turns), 1);
    return std::accumulate(blows.begin(), blows.end(), free);
}

// Fills the free slots in every way from `choices`, any of them any number of times.
int MostDamageOfAnyHand(Cards& cards, std::span<const BaseCardConfig* const> choices, int slots, int endurance,
                        int damageEachTurn)
{
    // A hand is scored once its slots are filled, or at once if there is nothing to fill them
    // with.
    int most = slots == 0 || choices.empty() ? MostDamage(cards, endurance, damageEachTurn) : 0;
    // Dropping the front choice after each pass means that later cards are not combined with
    // earlier ones again. For two slots and choices A and B the hands are AA, AB and BB, without
    // BA. The number still grows fast: 10 choices in 5 slots make 2002 hands.
    for (; slots > 0 && !choices.empty(); choices = choices.subspan(1)) {
        cards.push_back(choices.front());
        most = std::max(most, MostDamageOfAnyHand(cards, choices, slots - 1, endurance, damageEachTurn));
        // Takes the card out again, so the caller's list is unchanged when the search returns.
        cards.pop_back();
    }
    return most;
}

// Against any five cards of the game and all that lies on the desk, in full health and the best armor.
int MostDamageInRescue(const Findings& findings, const FixedDeck& deck, int damageEachTurn)
{
    const CharacterStatsData& stats = InitialStats(findings);
    int armor = stats.Armor;
    // Takes the better of the initial armor and the strongest armor card, not their sum.
    for (const ArmorCardConfig* card : findings.Definitions<ArmorCardConfig>()) {
        armor = std::max(armor, card->Amount);
    }
    Cards choices = findings.Definitions<BaseCardConfig>();
    // Detox cards are left out because MostDamage gives them no part in the damage, and each extra
    // choice multiplies the hands to try.
    std::erase_if(choices, [](const auto* card) { return !card->CanBeCarried() || As<DetoxCardConfig>(card); });
    Cards cards = CardsOf(deck);
    // Everything portable on the desk is counted on top of a full hand, so the result is an upper
    // bound rather than a hand that could be held at one time.
    std::erase_if(cards, [](const auto* card) { return !card->CanBeCarried(); });
    return MostDamageOfAnyHand(cards, choices, InventoryService::Capacity, stats.Health.Max + armor, damageEachTurn);
}

bool HasBoneToShoot(const EnemyCardConfig& enemy)
{
    const auto* figure = enemy.CardTemplate.Prototype().Object().GetComponentInChildren<InteractionController>(true);
    const SceneObject* bone = figure ? &figure->Object() : nullptr;
    // Follows the first child at each level, four steps down from the figure. A missing figure or
    // a level without children ends the walk with null, so other branches do not help.
    for (int depth = 0; bone && depth < BONE_DEPTH; ++depth) {
        bone = bone->ChildCount() > 0 ? &bone->Child(0) : nullptr;
    }
    return bone != nullptr;
}

void CheckRescue(Findings& findings, const FixedDeck& deck, const DeckAtPoint& place)
{
    const Cards cards = CardsOf(deck);
    findings.Require(CountOf<PassageCardConfig>(cards) + CountOf<ToxicTrapCardConfig>(cards) == 0, deck, "cards",
                     "the rescue allows no passage and no trap");
    // Cell 5 exists only on a desk of 6 cells or more.
    findings.Require(place.Cells()->CellsCount() > ARCHER_CELL, place.point, "field",
                     "the desk has no cell for the archer");
    const auto enemies = CellsWith<EnemyCardConfig>(deck);
    if (!findings.Require(enemies.size() >= 2 && AreConnected(enemies, *place.Cells()), deck, "cards",
                          "the rescue needs two or more enemies, all connected")) {
        return;
    }
    int damageEachTurn = 0;
    for (const auto& [cell, enemy] : enemies) {
        // All the enemies are taken to strike each turn, so damage of 2 and 3 adds up to 5.
        damageEachTurn += enemy->Damage;
        findings.Require(enemy->Damage > 0, *enemy, "damage", "an enemy of the rescue must do damage");
        findings.Require(HasBoneToShoot(*enemy), *enemy, "cardTemplate", "the rescue needs a bone four levels down");
    }
    // Enemies without damage are already reported above, but the search still runs, and the floor
    // of 1 keeps it from dividing by 0.
    const int mostDamage = MostDamageInRescue(findings, deck, std::max(damageEachTurn, 1));
    for (const auto& [cell, enemy] : enemies) {
        // Each enemy alone must outlast the whole hand, as the hero may aim every blow at the same
        // one. If the best hand deals 15, health 15 is too little and 16 is enough.
        findings.Require(enemy->MaxHealth > mostDamage, *enemy, "maxHealth",
                         "in the rescue the best possible hand deals " + std::to_string(mostDamage));
    }
}

void CheckMessages(Findings& findings, const BigRabbitMessagesEffect& effect)
{
    const std::vector<Vec2> keys = Authored<Curve>(effect, "delayCurve").keys;
    // A curve without keys has to be refused separately, because all_of is true for an empty list.
    findings.Require(!keys.empty() && std::ranges::all_of(keys, [](Vec2 key) { return key.y > 0; }), effect.Object(),
                     "delayCurve", "must stay above 0");
    findings.Require(Authored<float>(effect, "effectDuration") >= 2, effect.Object(), "effectDuration",
                     "must be at least 2 s");
}

} // namespace

void CheckTutorials(Findings& findings)
{
    CheckPlacement(findings);
    ForEachScriptedDeck<Tutorial01_ScenarioConfig>(
        findings, [&](const auto&, const auto& deck, const auto& place) { CheckFirstSteps(findings, deck, place); });
    ForEachScriptedDeck<Tutorial02_ScenarioConfig>(
        findings, [&](const auto&, const auto& deck, const auto& place) { CheckFirstFight(findings, deck, place); });
    // Only this lesson reads its script as well, for the effect prefab whose timing CheckMessages
    // examines.
    ForEachScriptedDeck<Tutorial03_ScenarioConfig>(findings,
                                                   [&](const auto& script, const auto& deck, const auto& place) {
                                                       CheckRescue(findings, deck, place);
                                                       CheckMessages(findings, script.BigRabbitMessages.Prototype());
                                                   });
}

} // namespace Quillmoor::Playtest
