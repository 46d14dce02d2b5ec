// The desk's cells and the cards that lie in them.
#include "Game/Adventure/Desk/CardDesk.h"

#include <algorithm>

namespace Quillmoor {

// Cells are known by a single index, which is turned into column and row for positions and
// neighbours. The container keeps one reference for each cell, cleared to null, and CardDesk
// refuses to put a card on a taken cell or pull one that is not there.
void CardDeskCells::DeclareFields(Fields& fields)
{
    fields("startCellPosition", _startCellPosition);
    fields.Required("dimension", Dimension);
    fields.Required("offset", Offset);
    if (Dimension.x < 1 || Dimension.y < 1) {
        fields.Fail("dimension", "a desk needs at least one column and one row");
    }
}

bool CardDeskCells::InBounds(Vec2Int coords) const
{
    return coords.x >= 0 && coords.x < Dimension.x && coords.y >= 0 && coords.y < Dimension.y;
}

CardPointTransform CardDeskCells::GetPoint(int index) const
{
    // With an offset of (2, 3), column 1 and row 2 lie 2 along x and 6 along z from the start
    // cell.
    const Vec2 shift = Offset * Vec2(IndexToCoords(index));
    return {_startCellPosition + Vec3(shift.x, 0, shift.y), NO_ROTATION};
}

std::vector<int> CardDeskCells::GetNeighbourCells(int index) const
{
    std::vector<int> neighbours;
    for (const Vec2Int step : {Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
        // Bounds are tested before converting, as a column of -1 could otherwise pass for a cell
        // in another row.
        if (const Vec2Int coords = IndexToCoords(index) + step; InBounds(coords)) {
            neighbours.push_back(CoordsToIndex(coords));
        }
    }
    return neighbours;
}

std::vector<Ref<BaseCard>> CardDeskContainer::GetCards() const
{
    std::vector<Ref<BaseCard>> cards = _cards;
    // Dropping the gaps shifts the rest, so a position in this list is not a cell index.
    std::erase_if(cards, [](const Ref<BaseCard>& card) { return !card; });
    return cards;
}

bool CardDeskContainer::ContainsCard(const BaseCard* card, int& index) const
{
    // A null card is never searched for, since it would match an empty cell.
    const auto cell = card ? std::ranges::find(_cards, card, &Ref<BaseCard>::Get) : _cards.end();
    index = cell == _cards.end() ? -1 : static_cast<int>(cell - _cards.begin());
    return index >= 0;
}

void CardDeskContainer::Clear()
{
    std::ranges::fill(_cards, nullptr);
}

void CardDesk::DeclareFields(Fields& fields)
{
    fields("dealPoint", DealPoint);
    fields("cells", _cells);
}

void CardDesk::PutCard(BaseCard& card, int index)
{
    if (!_container.IsCellEmpty(index)) {
        throw std::logic_error("Attempting to put a card on an non-empty cell");
    }
    _container.Put(card, index);
}

void CardDesk::PullCard(const BaseCard& card)
{
    int index = -1;
    if (!_container.ContainsCard(&card, index)) {
        throw std::logic_error("There is no card");
    }
    _container.PullAtCoords(index);
}

} // namespace Quillmoor
