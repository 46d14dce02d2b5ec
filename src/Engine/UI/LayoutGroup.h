// Lines up the active children that have a rectangle, in a row or a column. Works in the world as on a canvas.
#pragma once

#include "Engine/UI/RectTransform.h"

#include <vector>

namespace Engine {

class LayoutGroup : public Component, public ILayoutContent {
public:
    void DeclareFields(Fields& fields) override;

    // Gives each child its place within the group's own rectangle.
    virtual void Arrange(const Rect& area) = 0;

protected:
    struct Cell {
        RectTransform* child = nullptr;
        Vec2 size{0};
    };

    // With their preferred widths.
    std::vector<Cell> Cells() const;
    // The room that the cells take along an axis, side by side; and that of the largest of them.
    float Total(const std::vector<Cell>& cells, int axis) const;
    static float Largest(const std::vector<Cell>& cells, int axis);
    Rect Inside(const Rect& area) const;
    Vec2 Padding() const { return {_padding[0] + _padding[2], _padding[1] + _padding[3]}; }

    Vec4 _padding{0}; // Left, top, right, bottom.
    float _spacing = 0;
    Vec2 _align{0.5f}; // Where the children gather: [0, 0] is the bottom left.
};

// Flexible children share the width that the others leave.
class HorizontalLayout : public LayoutGroup {
public:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& area) override;

private:
    std::vector<Cell> Measure(float innerWidth) const;
};

// Flexible children take the whole width, and no child takes more.
class VerticalLayout : public LayoutGroup {
public:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& area) override;

private:
    std::vector<Cell> Measure(float innerWidth) const;
};

} // namespace Engine
