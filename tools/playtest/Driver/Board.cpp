// Questions about a board.
#include "Driver/Board.h"

#include "Game/Core/Economy/Inventory.h"

#include <algorithm>

namespace Quillmoor::Playtest {
namespace {

template <class Value>
std::optional<CardFacts> FindBy(const std::vector<CardFacts>& cards, Value CardFacts::* field, Value value)
{
    const auto found = std::ranges::find(cards, value, field);
    return found == cards.end() ? std::nullopt : std::optional(*found);
}

void Conceal(CardFacts& card)
{
    if (!card.isOpen) {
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
    return std::ssize(hand) >= InventoryService::Capacity;
}

Board Board::Concealed() const
{
    Board seen = *this;
    for (std::optional<CardFacts>& cell : seen.desk) {
        if (cell) {
            Conceal(*cell);
        }
    }
    std::ranges::for_each(seen.offers, Conceal);
    return seen;
}

} // namespace Quillmoor::Playtest
