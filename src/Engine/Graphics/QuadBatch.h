// Collects the textured quads of a frame and draws them, in the order given, in as few calls as it can.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/TextureAtlas.h"

#include <array>

namespace Engine {

class Sprite;

// Bottom left, top left, top right, bottom right, in the XY plane of the batch's current transform.
using QuadCorners = std::array<Vec2, 4>;

// Colours are given with straight alpha and multiply the texture.
class QuadBatch {
public:
    // From world to clip space. The scene's camera sets it for renderers.
    void SetView(const Mat4& viewProjection);
    // Makes world positions screen pixels, from the bottom left; z is ignored.
    void SetScreenView();
    // From local to world space, for the quads that follow.
    void SetTransform(const Mat4& localToWorld);

    // How many pixels one local unit covers at the transform's origin: the size at which to rasterize a glyph.
    float PixelsPerUnit() const;

    void Draw(const AtlasRegion& region, const QuadCorners& corners, Color color);
    void Draw(const AtlasRegion& region, const QuadCorners& corners, const std::array<Color, 4>& colors);
    // Stretches the sprite over the area. The borders of a nine-sliced one measure borderScale local units for each art
    // unit, and shrink where the area is too small for them.
    void Draw(const Sprite& sprite, const Rect& area, Color color, float borderScale = 1);
    void Fill(const Rect& area, Color color);

    // Clips to a rectangle in screen pixels, within any clip already pushed.
    void PushClip(const Rect& screenArea);
    void PopClip();

    TextureAtlas& Atlas();
};

} // namespace Engine
