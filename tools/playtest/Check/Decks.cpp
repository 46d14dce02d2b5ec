// Lists decks, their cards and their maps.
#include "Check/Decks.h"

#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Game/Map/World/LocationMap.h"

namespace Quillmoor::Playtest {

// Turns the loaded definitions into plain lists that the checks can walk. AllDecks goes through
// every point and gathers what DecksOf finds there; a deck from that list can be given to CardsOf,
// and those cards to DropsOf. MapsOf does the like for the maps of a chapter. The results refer to
// the definitions and do not own them, so they are good only while the content stays loaded.
const CardDeskCells* DeckAtPoint::Cells() const
{
    const Ref<CardDesk>& desk = point.Field.Prototype().Desk;
    return desk ? &desk->Cells() : nullptr;
}

std::vector<DeckAtPoint> DecksOf(const AdventurePointConfig& point)
{
    std::vector<DeckAtPoint> decks;
    for (int index = 0; index < point.DecksCount(); ++index) {
        decks.push_back({point, index, point.GetDeckConfig(index)});
    }
    return decks;
}

std::vector<DeckAtPoint> AllDecks(const Findings& findings)
{
    std::vector<DeckAtPoint> decks;
    for (const AdventurePointConfig* point : findings.Definitions<AdventurePointConfig>()) {
        std::ranges::copy(DecksOf(*point), std::back_inserter(decks));
    }
    return decks;
}

// A deck of neither kind gives an empty list. For a random deck, a card named in several of its
// lists appears several times, so counts there say nothing of how often it is dealt.
Cards CardsOf(const BaseAdventurePointDeckConfig& deck)
{
    Cards cards;
    if (const auto* fixed = As<FixedDeck>(&deck)) {
        std::ranges::transform(fixed->Cards(), std::back_inserter(cards), &FixedDeck::CardData::CardConfig);
    } else if (const auto* random = As<RandomDeck>(&deck)) {
        cards = random->MandatoryCards();
        cards.push_back(random->PassageCard());
        for (const auto* table : {&random->EnemiesCards(), &random->DeckCards()}) {
            std::ranges::transform(*table, std::back_inserter(cards), &RandomDeck::CardProbability::CardConfig);
        }
    }
    return cards;
}

Cards DropsOf(const Cards& cards)
{
    Cards drops;
    // A drop is queued only when it is first seen, which ends the loop even if enemies leave each
    // other. From A, which leaves B, which leaves A: B is added, then A, then B is already known,
    // and the result is B, A.
    for (Cards pending = cards; !pending.empty();) {
        const auto* enemy = As<EnemyCardConfig>(pending.back());
        pending.pop_back();
        if (!enemy) {
            continue;
        }
        for (const auto& [drop, weight] : enemy->CardsSpawnsAfterDeath) {
            if (drop && std::ranges::count(drops, drop) == 0) {
                drops.push_back(drop);
                pending.push_back(drop);
            }
        }
    }
    return drops;
}

std::vector<const LocationMap*> MapsOf(const Findings& findings, int chapter)
{
    const auto& variants = findings.Definition<LocationStorageConfig>().GetLocationVariants(chapter);
    std::vector<const LocationMap*> maps;
    for (int index = 0; index < variants.Count(); ++index) {
        maps.push_back(&variants.GetLocation(index).Prototype());
    }
    return maps;
}

} // namespace Quillmoor::Playtest
