// What the checks ask of decks of either kind.
#pragma once

#include "Check/Findings.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Map/Configs/DeckConfigs.h"
#include "Game/Map/Configs/PointConfigs.h"
#include "Game/Scenario/AdventureScenario.h"

namespace Quillmoor {
class CardDeskCells;
class LocationMap;
} // namespace Quillmoor

namespace Quillmoor::Playtest {

using Cards = std::vector<const BaseCardConfig*>;
using FixedDeck = PredefinedAdventurePointDeckConfig;
using RandomDeck = DefaultAdventurePointDeckConfig;

template <class T, class Base>
const T* As(const Base* definition)
{
    return dynamic_cast<const T*>(definition);
}

template <class T>
int CountOf(const Cards& cards)
{
    return static_cast<int>(std::ranges::count_if(cards, As<T, BaseCardConfig>));
}

// A deck where it is played. One deck may serve several points.
struct DeckAtPoint {
    const AdventurePointConfig& point;
    int index;
    const BaseAdventurePointDeckConfig& deck;

    // None if the point's field has no desk.
    const CardDeskCells* Cells() const;
};

std::vector<DeckAtPoint> DecksOf(const AdventurePointConfig& point);
std::vector<DeckAtPoint> AllDecks(const Findings& findings);
// Every card that may be dealt; of a fixed deck, each as often as it is.
Cards CardsOf(const BaseAdventurePointDeckConfig& deck);
// Every card that the enemies among these, and the enemies that they leave, may leave behind.
Cards DropsOf(const Cards& cards);
// A fixed deck's cards of one kind, in cell order.
template <class T>
std::vector<std::pair<int, const T*>> CellsWith(const FixedDeck& deck)
{
    std::vector<std::pair<int, const T*>> found;
    for (const auto& [card, cell] : deck.Cards()) {
        if (const T* match = As<T>(card)) {
            found.emplace_back(cell, match);
        }
    }
    std::ranges::sort(found);
    return found;
}

// Calls `check(script, deck, place)` for each deck with a script of this kind, once it is known to be a fixed one.
template <class Script, class Check>
void ForEachScriptedDeck(Findings& findings, Check check)
{
    for (const DeckAtPoint& place : AllDecks(findings)) {
        const auto* script = As<Script>(place.deck.ScenarioConfig);
        const auto* deck = As<FixedDeck>(&place.deck);
        if (script && place.Cells() &&
            findings.Require(deck != nullptr, place.deck, "scenarioConfig", "this script needs a predefined deck")) {
            check(*script, *deck, place);
        }
    }
}

std::vector<const LocationMap*> MapsOf(const Findings& findings, int chapter);

} // namespace Quillmoor::Playtest
