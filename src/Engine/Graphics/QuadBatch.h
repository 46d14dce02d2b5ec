// Collects the textured quads of a frame and draws them, in the order given, in as few calls as it can.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/TextureAtlas.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Sprite;
class SpriteTextures;

namespace Gl {
class Program;
}

// Bottom left, top left, top right, bottom right, in the XY plane of the batch's current transform.
using QuadCorners = std::array<Vec2, 4>;
using ClipCorners = std::array<Vec4, 4>;

QuadCorners CornersOf(const Rect& area);
// None if the quad lies wholly beyond one side of the screen.
std::optional<ClipCorners> ProjectQuad(const Mat4& localToClip, const QuadCorners& corners);

// Colours are given with straight alpha and multiply the texture.
class QuadBatch {
public:
    // Needs a current OpenGL context.
    QuadBatch();
    ~QuadBatch();

    void BeginFrame(Vec2 screenSize);
    // Draws what has been collected into the bound framebuffer.
    void Flush();
    // Since the frame began.
    int DrawCalls() const { return _drawCalls; }

    // From world to clip space. The scene's camera sets it for renderers.
    void SetView(const Mat4& viewProjection);
    // Makes world positions screen pixels, from the bottom left; z is ignored.
    void SetScreenView();
    // From local to world space, for the quads that follow.
    void SetTransform(const Mat4& localToWorld);
    // Whether the quads that follow add their light to the picture instead of covering it. SetTransform ends it.
    void SetAdditive(bool isAdditive) { _isAdditive = isAdditive; }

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

    TextureAtlas& Atlas() { return _atlas; }

private:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };
    // Neighbouring quads that one call can draw.
    struct Run {
        unsigned texture;
        bool isOpaque;
        Rect clip;
        int quads;
    };

    std::optional<ClipCorners> Project(const QuadCorners& corners) const;
    Vec2 PixelsPerUnitAt(Vec2 point) const;
    void Add(const AtlasRegion& region, const ClipCorners& corners, const std::array<Color, 4>& colors, bool isOpaque);

    TextureAtlas _atlas;
    std::unique_ptr<SpriteTextures> _sprites;
    std::unique_ptr<Gl::Program> _program;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;

    Vec2 _screenSize{1};
    Mat4 _view{1};
    Mat4 _localToClip{1};
    bool _isAdditive = false;
    // In whole pixels; the first is the whole screen.
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    int _drawCalls = 0;
};

} // namespace Engine
