// The hero's stats, the cards and their lists, and the timings.
#include "Check/Checks.h"
#include "Check/Decks.h"
#include "Game/Adventure/Services/CardsAnimationsConfig.h"
#include "Game/Cards/Configs/CardsStorageConfig.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Map/UI/TutorialPointerUI.h"

namespace Quillmoor::Playtest {
namespace {

// Puts rules to the loaded definitions of cards, hero stats, start hands and timings, and reports
// each breach through the shared Findings with the key it belongs to. CheckCards at the end runs
// the groups one after another. None of them changes the content or stops at a breach, so one pass
// gathers the problems of all groups.
void CheckStats(Findings& findings)
{
    const auto& provider = findings.Definition<CharacterStatsProvider>();
    for (const auto& [chapter, key] : {std::pair(0, "initialStats"), std::pair(1, "middleStats")}) {
        const auto& [health, armor, toxicity] = provider.GetData(chapter);
        findings.Require(health.Current >= 1 && health.Current <= health.Max, provider, key,
                         "health must lie between 1 and its maximum");
        // Health may start full, but toxicity may not: 0 of 1 passes, while 1 of 1 and 0 of 0 are
        // reported.
        findings.Require(toxicity.Current >= 0 && toxicity.Current < toxicity.Max, provider, key,
                         "toxicity must start below a maximum of at least 1");
        findings.Require(armor >= 0, provider, key, "armor must not be negative");
    }
}

void CheckStartCards(Findings& findings)
{
    const auto& provider = findings.Definition<InventoryItemSetsProvider>();
    for (const ChapterCardGroups& chapter : provider.StartItems()) {
        int total = 0;
        for (const StartCardsGroup& group : chapter.Groups) {
            // A negative count adds nothing, so it cannot make room for another group: counts of 5
            // and -2 come to 5, not 3.
            total += std::max(group.Count, 0);
        }
        findings.Require(total <= InventoryService::Capacity, provider, "startItems",
                         "a chapter's groups add up to more cards than the hand holds");
    }
}

// Whatever can be carried or locked goes into the saved run, which knows a card by its place in the list.
void CheckCardList(Findings& findings)
{
    const auto& list = findings.Definition<CardsStorageConfig>();
    const Cards& locked = findings.Definition<LockedItemsStorage>().Items;
    for (const BaseCardConfig* card : findings.Definitions<BaseCardConfig>()) {
        // Only cards that can end up in a save need an id. A card that cannot be carried but
        // stands in the locked list needs one too.
        const bool isSaved = card->CanBeCarried() || std::ranges::count(locked, card) > 0;
        findings.Require(!isSaved || list.GetCardID(card) >= 0, list, "cards", card->Name() + " is not in the list");
    }
    // Ids run from 0 until GetCard gives null. GetCardID has one answer for a card, so a card at
    // both 2 and 7 fails for at least one of them.
    for (int id = 0; const BaseCardConfig* card = list.GetCard(id); ++id) {
        findings.Require(list.GetCardID(card) == id, list, "cards", card->Name() + " is in the list twice");
    }
}

// Definitions matches by dynamic_cast, so each loop also takes in derived types, and a card that
// is of two of these kinds has to pass the rules of both.
void CheckNumbers(Findings& findings)
{
    for (const EnemyCardConfig* enemy : findings.Definitions<EnemyCardConfig>()) {
        findings.Require(enemy->MaxHealth >= 1, *enemy, "maxHealth", "must be at least 1");
        // Just the weight is judged here. An entry without a card passes, and DropsOf skips such
        // entries.
        for (const auto& [drop, weight] : enemy->CardsSpawnsAfterDeath) {
            findings.Require(weight > 0, *enemy, "cardsSpawnsAfterDeath", "weights must be positive");
        }
    }
    for (const WeaponCardConfig* weapon : findings.Definitions<WeaponCardConfig>()) {
        findings.Require(weapon->Damage >= 1, *weapon, "damage", "must be at least 1");
        findings.Require(weapon->Durability >= 1, *weapon, "durability", "must be at least 1");
    }
    for (const AmountCardConfig* card : findings.Definitions<AmountCardConfig>()) {
        findings.Require(card->Amount >= 1, *card, "amount", "must be at least 1");
    }
}

void CheckTimings(Findings& findings)
{
    for (const ToxicTrapCardConfig* trap : findings.Definitions<ToxicTrapCardConfig>()) {
        findings.Require(trap->DestroyDelay <= 0.5f, *trap, "destroyDelay", "a sprung trap must leave within 0.5 s");
    }
    for (const CardsAnimationsConfig* timings : findings.Definitions<CardsAnimationsConfig>()) {
        const float duration = timings->CardsHandAlignDuration;
        findings.Require(duration >= 0.15f && duration <= 0.7f, *timings, "cardsHandAlignDuration",
                         "must lie between 0.15 and 0.7 s");
    }
    for (const TutorialPointerUI* pointer : findings.Components<TutorialPointerUI>()) {
        // Authored gives 0 when the content leaves the key out, and 0 passes. The limit itself
        // does not: exactly 0.25 is reported.
        findings.Require(Authored<float>(*pointer, "fadeOutDuration") < 0.25f, pointer->Object(), "fadeOutDuration",
                         "must be under 0.25 s, when the next step shows the pointer again");
    }
}

} // namespace

// The groups do not depend on each other; their order only sets the order in which problems are
// listed.
void CheckCards(Findings& findings)
{
    CheckStats(findings);
    CheckStartCards(findings);
    CheckCardList(findings);
    CheckNumbers(findings);
    CheckTimings(findings);
}

} // namespace Quillmoor::Playtest
