// Drawing a deck's cards and choosing their cells.
#include "Game/Map/Configs/DeckConfigs.h"

#include "Engine/Core/Random.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Scenario/AdventureScenario.h"
#include "Game/Utils/IEnumerableExtensions.h"
#include "Game/Utils/WeightedPick.h"

#include <algorithm>
#include <cmath>

namespace Quillmoor {

namespace {

using CardProbability = DefaultAdventurePointDeckConfig::CardProbability;

// With replacement.
void AppendDraws(std::vector<const BaseCardConfig*>& cards, const std::vector<CardProbability>& table, int count)
{
    // Summed once, since a draw takes nothing out of the table.
    const float total = TotalWeight(table, &CardProbability::ProbabilityWeight);
    for (int i = 0; i < count && !table.empty(); ++i) {
        // A pick that finds no entry adds nothing, so fewer than count cards may be appended.
        if (const auto entry = PickByWeight(table, &CardProbability::ProbabilityWeight, total); entry != table.end()) {
            cards.push_back(entry->CardConfig);
        }
    }
}

int MiddleCell(const CardDeskCells& cells)
{
    // Halves round to the even neighbour.
    const auto middle = [](int size) { return static_cast<int>(std::nearbyint(size * 0.5)) - 1; };
    // A size of 3 gives 1.5, rounded to 2, less 1, so 1. A size of 5 gives 2.5, also rounded to 2,
    // so 1 again.
    return cells.CoordsToIndex({middle(cells.Dimension.x), middle(cells.Dimension.y)});
}

int RandomAdjoiningCell(const CardDeskCells& cells, const std::vector<GeneratedCardData>& placed)
{
    const auto isUsed = [&placed](int cell) { return std::ranges::count(placed, cell, &GeneratedCardData::Index) > 0; };
    std::vector<int> candidates;
    for (int cell = 0; cell < cells.CellsCount(); ++cell) {
        // A free cell qualifies when at least one neighbour is used, so the layout grows outwards
        // as one connected patch. It is listed once however many used neighbours it has, which
        // gives it no extra chance.
        if (!isUsed(cell) && std::ranges::any_of(cells.GetNeighbourCells(cell), isUsed)) {
            candidates.push_back(cell);
        }
    }
    // With nothing placed yet, no cell has a used neighbour and this throws as well, so the first
    // card must get its cell another way.
    if (candidates.empty()) {
        throw std::logic_error("The deck has more cards than the desk has cells");
    }
    return IEnumerableExtensions::Shuffle(candidates).front();
}

} // namespace

void BaseAdventurePointDeckConfig::DeclareFields(Fields& fields)
{
    fields("deckType", DeckType);
    fields.Optional("scenarioConfig", ScenarioConfig);
}

void DefaultAdventurePointDeckConfig::CardProbability::DeclareFields(Fields& fields)
{
    fields("cardConfig", CardConfig);
    fields.Required("probabilityWeight", ProbabilityWeight);
}

void DefaultAdventurePointDeckConfig::DeclareFields(Fields& fields)
{
    BaseAdventurePointDeckConfig::DeclareFields(fields);
    fields.Required("minMaxCardsCount", _minMaxCardsCount);
    fields("passageCard", _passageCard);
    fields("isExitLocked", _isExitLocked);
    fields("mandatoryCards", _mandatoryCards);
    fields("minMaxEnemiesCount", _minMaxEnemiesCount);
    fields("enemiesCards", _enemiesCards);
    fields("deckCards", _deckCards);
}

std::vector<GeneratedCardData>
DefaultAdventurePointDeckConfig::GenerateCards(const LockedCardsService& lockedCardsService, const CardDesk& desk) const
{
    std::vector<GeneratedCardData> placed;
    // DrawCards puts the passage card first and the enemies ahead of the deck cards. Shuffling
    // keeps that order from deciding which card gets the middle cell.
    for (const BaseCardConfig* card : IEnumerableExtensions::Shuffle(DrawCards(lockedCardsService))) {
        placed.push_back({card, placed.empty() ? MiddleCell(desk.Cells()) : RandomAdjoiningCell(desk.Cells(), placed)});
    }
    return placed;
}

std::vector<const BaseCardConfig*>
DefaultAdventurePointDeckConfig::DrawCards(const LockedCardsService& lockedCardsService) const
{
    const int count = Random::Range(_minMaxCardsCount.x, _minMaxCardsCount.y);
    if (count <= 0) {
        throw std::invalid_argument("Cards count should be more than zero");
    }

    // The passage card counts towards the total, so a count of 1 yields it alone. The check above
    // therefore also keeps the room from starting below zero.
    std::vector<const BaseCardConfig*> cards{_passageCard};
    const auto room = [&] { return count - static_cast<int>(cards.size()); };
    // Taken in list order until the room runs out: with a count of 3, the passage card leaves two
    // places and a third mandatory card is dropped.
    for (const BaseCardConfig* card : _mandatoryCards) {
        if (room() > 0) {
            cards.push_back(card);
        }
    }

    const int enemiesCount = Random::Range(_minMaxEnemiesCount.x, _minMaxEnemiesCount.y);
    // With a count of 8, the passage card and two mandatory cards leave room for 5. A roll of 7
    // enemies is cut to 5 and leaves no deck cards; a roll of 2 leaves room for 3.
    AppendDraws(cards, _enemiesCards, std::min(enemiesCount, room()));

    // Filtering a copy leaves the config whole for later calls, when other cards may be locked.
    // Locked entries go before the draw, so their weight is not in the total and costs no draws.
    // Mandatory and enemy cards are not checked for locks.
    std::vector<CardProbability> unlocked = _deckCards;
    std::erase_if(unlocked,
                  [&](const CardProbability& entry) { return lockedCardsService.IsLocked(entry.CardConfig); });
    AppendDraws(cards, unlocked, room());
    return cards;
}

void PredefinedAdventurePointDeckConfig::CardData::DeclareFields(Fields& fields)
{
    fields("cardConfig", CardConfig);
    fields.Required("indexOnDesk", IndexOnDesk);
}

void PredefinedAdventurePointDeckConfig::DeclareFields(Fields& fields)
{
    BaseAdventurePointDeckConfig::DeclareFields(fields);
    fields("isExitLocked", _isExitLocked);
    fields("checkLockedCards", _checkLockedCards);
    fields("cards", _cards);
}

std::vector<GeneratedCardData>
PredefinedAdventurePointDeckConfig::GenerateCards(const LockedCardsService& lockedCardsService, const CardDesk&) const
{
    std::vector<GeneratedCardData> placed;
    for (const CardData& entry : _cards) {
        // With the check switched off, locked cards are placed too. A card that is left out leaves
        // its cell unfilled, as the others keep their own indices.
        if (!_checkLockedCards || !lockedCardsService.IsLocked(entry.CardConfig)) {
            placed.push_back({entry.CardConfig, entry.IndexOnDesk});
        }
    }
    return placed;
}

} // namespace Quillmoor
