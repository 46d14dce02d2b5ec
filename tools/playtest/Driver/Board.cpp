// Questions about a board.
#include "Driver/Board.h"

#include "Game/Core/Economy/Inventory.h"

#include <algorithm>

namespace Quillmoor::Playtest {
namespace {

// A saved run may hold any number, and the players' sums must not overflow on it.
void Tame(int& number)
{
    // The limit works both ways: 1500 becomes 999 and -1500 becomes -999.
    constexpr int PLENTY = 999;
    number = std::clamp(number, -PLENTY, PLENTY);
}

// Returns a copy of the first match, so the result stays valid after a temporary list such as that
// of AllCards is gone.
template <class Value>
std::optional<CardFacts> FindBy(const std::vector<CardFacts>& cards, Value CardFacts::* field, Value value)
{
    const auto found = std::ranges::find(cards, value, field);
    return found == cards.end() ? std::nullopt : std::optional(*found);
}

void Conceal(CardFacts& card)
{
    if (!card.isOpen) {
        // A face-down card keeps its id, price and whether it can be picked; every other fact
        // falls back to its default, so a player cannot read it.
        card = {.id = card.id, .isPickable = card.isPickable, .price = card.price};
    }
}

} // namespace

std::vector<CardFacts> Board::DeskCards() const
{
    std::vector<CardFacts> cards;
    for (const std::optional<CardFacts>& cell : desk) {
        if (cell) {
            cards.push_back(*cell);
        }
    }
    return cards;
}

// The order is desk, hand, offers, functions, and FindCard would return the earliest if an id
// occurred twice.
std::vector<CardFacts> Board::AllCards() const
{
    std::vector<CardFacts> cards = DeskCards();
    for (const auto* row : {&hand, &offers, &functions}) {
        cards.insert(cards.end(), row->begin(), row->end());
    }
    return cards;
}

std::optional<CardFacts> Board::FindCard(int id) const
{
    return FindBy(AllCards(), &CardFacts::id, id);
}

std::optional<CardFacts> Board::FindFunction(Kind kind) const
{
    return FindBy(functions, &CardFacts::kind, kind);
}

bool Board::IsHandFull() const
{
    // A hand above the capacity also counts as full.
    return std::ssize(hand) >= InventoryService::Capacity;
}

Board Board::Concealed() const
{
    // Works on a copy, so the board itself keeps its hidden facts and untamed numbers.
    Board seen = *this;
    for (std::optional<CardFacts>& cell : seen.desk) {
        if (cell) {
            Conceal(*cell);
        }
    }
    std::ranges::for_each(seen.offers, Conceal);

    HeroFacts& stats = seen.hero;
    // The pointers lead into the copy, so taming them changes what is returned.
    for (int* number :
         {&seen.gold, &stats.health, &stats.maxHealth, &stats.armor, &stats.toxicity, &stats.maxToxicity}) {
        Tame(*number);
    }
    for (CardFacts& card : seen.hand) {
        Tame(card.durability);
    }
    return seen;
}

} // namespace Quillmoor::Playtest
