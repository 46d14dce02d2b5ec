// A piece of baked art. Its measures are known without a GPU; its pixels are read when it is first drawn.
#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

// The fixed margins of a nine-sliced sprite.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Measures are in art units (those of the SVG), with y up. Components hold a `const Sprite*`.
class Sprite {
public:
    static constexpr float UNITS_PER_WORLD_UNIT = 100;

    Vec2 Size() const { return _size; }
    // From the bottom left corner.
    Vec2 Pivot() const { return _pivot; }
    const SpriteBorder& Border() const { return _border; }
    bool IsSliced() const { return _border.left + _border.top + _border.right + _border.bottom > 0; }

private:
    Vec2 _size{0};
    Vec2 _pivot{0};
    SpriteBorder _border;
};

} // namespace Engine
