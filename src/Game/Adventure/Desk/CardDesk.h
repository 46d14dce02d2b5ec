// The desk: a grid of cells, numbered row by row, and the cards that lie in them.
#pragma once

#include "Game/Adventure/Desk/CardPointTransform.h"
#include "Game/Cards/Model/BaseCard.h"

#include <vector>

namespace Quillmoor {

class CardDeskCells : public Component {
public:
    void DeclareFields(Fields& fields) override;

    int CellsCount() const { return Dimension.x * Dimension.y; }
    Vec2Int IndexToCoords(int index) const { return {index % Dimension.x, index / Dimension.x}; }
    int CoordsToIndex(Vec2Int coords) const { return coords.x + Dimension.x * coords.y; }
    bool InBounds(Vec2Int coords) const;
    bool InBounds(int index) const { return InBounds(IndexToCoords(index)); }
    CardPointTransform GetPoint(int index) const;
    // Left, right, the next row, the previous row.
    std::vector<int> GetNeighbourCells(int index) const;

    Vec2Int Dimension{1}; // Columns and rows.
    Vec2 Offset{0};       // From column to column along X, from row to row along Z.

private:
    Vec3 _startCellPosition{0};
};

class IReadOnlyCardDeskContainer {
public:
    virtual ~IReadOnlyCardDeskContainer() = default;

    virtual int GetCardCount() const = 0;
    // In cell order.
    virtual std::vector<Ref<BaseCard>> GetCards() const = 0;
    virtual BaseCard* GetCard(int index) const = 0;
    virtual bool IsCellEmpty(int index) const = 0;
    // The index is -1 for a card that is not there.
    virtual bool ContainsCard(const BaseCard* card, int& index) const = 0;
};

// A cell whose card has been destroyed is empty. An index off the desk raises std::out_of_range.
class CardDeskContainer : public IReadOnlyCardDeskContainer {
public:
    explicit CardDeskContainer(int cellsCount = 0)
        : _cards(cellsCount)
    {
    }

    int GetCardCount() const override { return static_cast<int>(GetCards().size()); }
    std::vector<Ref<BaseCard>> GetCards() const override;
    BaseCard* GetCard(int index) const override { return _cards.at(index).Get(); }
    bool IsCellEmpty(int index) const override { return !GetCard(index); }
    bool ContainsCard(const BaseCard* card, int& index) const override;

    void Put(BaseCard& card, int index) { _cards.at(index) = card; }
    void PullAtCoords(int index) { _cards.at(index) = nullptr; }
    void Clear();

private:
    std::vector<Ref<BaseCard>> _cards;
};

class CardDesk : public Component {
public:
    void DeclareFields(Fields& fields) override;

    const CardDeskCells& Cells() const { return *_cells; }
    const IReadOnlyCardDeskContainer& Container() const { return _container; }

    void Setup() { _container = CardDeskContainer(_cells->CellsCount()); }
    void PutCard(BaseCard& card, int index);
    void PullCard(const BaseCard& card);
    // The cards themselves are left to the caller.
    void Clear() { _container.Clear(); }

    // Where cards are dealt from and thrown out to.
    Ref<SceneObject> DealPoint;

private:
    Ref<CardDeskCells> _cells;
    CardDeskContainer _container;
};

} // namespace Quillmoor
