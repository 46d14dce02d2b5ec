// Lines up the active children that have a rectangle, in a row or a column.
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Assets/Fields.h"

#include <algorithm>

namespace Engine {
namespace {
// Layout takes two steps: Measure turns the children into cells of their final size, and Arrange
// walks along the cells and hands each child its rectangle through Drive. Widths are settled
// before heights, as a child's height is asked for a given width. PreferredHeight measures just as
// Arrange does, so the height a group asks for is what its children take at that width.
constexpr int X = 0;
constexpr int Y = 1;
} // namespace

void LayoutGroup::DeclareFields(Fields& fields)
{
    fields("padding", _padding);
    fields("spacing", _spacing);
    fields("align", _align);
}

std::vector<LayoutGroup::Cell> LayoutGroup::Cells() const
{
    std::vector<Cell> cells;
    for (const auto& child : Object().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        // A child left out here takes neither room nor spacing, and Arrange does not drive it.
        if (rect && child->IsActiveSelf() && !rect->IgnoresLayout()) {
            cells.push_back({rect, {rect->PreferredWidth(), 0}});
        }
    }
    return cells;
}

float LayoutGroup::Total(const std::vector<Cell>& cells, int axis) const
{
    // Starts one spacing short, as the loop adds one for each cell but only the gaps between them
    // count. Three cells of 10 with spacing 5 give -5 + 3 * 15 = 40.
    float total = cells.empty() ? 0 : -_spacing;
    for (const Cell& cell : cells) {
        total += cell.size[axis] + _spacing;
    }
    return total;
}

float LayoutGroup::Largest(const std::vector<Cell>& cells, int axis)
{
    float largest = 0;
    for (const Cell& cell : cells) {
        largest = std::max(largest, cell.size[axis]);
    }
    return largest;
}

Rect LayoutGroup::Inside(const Rect& area) const
{
    // The y axis points up, so the bottom padding moves the lower corner and the top padding the
    // upper one.
    return {area.min + Vec2(_padding[0], _padding[3]), area.max - Vec2(_padding[2], _padding[1])};
}

float HorizontalLayout::PreferredWidth()
{
    return Total(Cells(), X) + Padding().x;
}

float HorizontalLayout::PreferredHeight(float width)
{
    return Largest(Measure(width - Padding().x), Y) + Padding().y;
}

void HorizontalLayout::Arrange(const Rect& area)
{
    const Rect inside = Inside(area);
    const std::vector<Cell> cells = Measure(inside.Size().x);
    // The room left over is split by the alignment: with 100 to fill and cells of 60, 0.5 starts
    // 20 in. If the cells are too wide, it turns negative and they stick out by the same rule.
    float left = inside.min.x + (inside.Size().x - Total(cells, X)) * _align.x;
    for (const auto& [child, size] : cells) {
        const Vec2 corner(left, inside.min.y + (inside.Size().y - size.y) * _align.y);
        child->Drive({corner, corner + size});
        left += size.x + _spacing;
    }
}

std::vector<LayoutGroup::Cell> HorizontalLayout::Measure(float innerWidth) const
{
    std::vector<Cell> cells = Cells();
    const auto flexible = std::ranges::count_if(cells, [](const Cell& cell) { return cell.child->IsFlexible(); });
    const float spare = innerWidth - Total(cells, X);
    for (auto& [child, size] : cells) {
        if (child->IsFlexible()) {
            // Each flexible child gets an equal share on top of its preferred width. In 300 with
            // no spacing, a fixed 100 and flexible 50 and 0 leave 150 to spare, so the flexible
            // ones become 125 and 75. A negative spare shrinks them, but not below 0; fixed
            // children keep their width.
            size.x = std::max(size.x + spare / static_cast<float>(flexible), 0.0f);
        }
        size.y = child->PreferredHeight(size.x);
    }
    return cells;
}

float VerticalLayout::PreferredWidth()
{
    return Largest(Cells(), X) + Padding().x;
}

float VerticalLayout::PreferredHeight(float width)
{
    return Total(Measure(width - Padding().x), Y) + Padding().y;
}

void VerticalLayout::Arrange(const Rect& area)
{
    const Rect inside = Inside(area);
    const std::vector<Cell> cells = Measure(inside.Size().x);
    // The column is filled downwards from its top edge. From 0 to 100 with cells of 40 in all, an
    // alignment of 0.5 starts at 100 - 60 * 0.5 = 70 and ends at 30.
    float top = inside.max.y - (inside.Size().y - Total(cells, Y)) * (1 - _align.y);
    for (const auto& [child, size] : cells) {
        const Vec2 corner(inside.min.x + (inside.Size().x - size.x) * _align.x, top - size.y);
        child->Drive({corner, corner + size});
        top -= size.y + _spacing;
    }
}

std::vector<LayoutGroup::Cell> VerticalLayout::Measure(float innerWidth) const
{
    std::vector<Cell> cells = Cells();
    for (auto& [child, size] : cells) {
        // Must come before the height, which depends on the width the child really gets.
        size.x = child->IsFlexible() ? innerWidth : std::min(size.x, innerWidth);
        size.y = child->PreferredHeight(size.x);
    }
    return cells;
}

} // namespace Engine
