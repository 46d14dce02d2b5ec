// Quads are projected on the CPU, so that one small shader and one buffer serve the world and the canvas alike.
#include "Engine/Graphics/QuadBatch.h"

#include "Engine/Graphics/Gl.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteTextures.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>

namespace Engine {
namespace {

// Collects textured quads and draws them in the order they came, with as few draw calls as that
// order allows. BeginFrame resets everything, SetView and SetTransform set the matrix, and each
// Draw projects its quad at once and queues six vertices through Add. Neighbouring quads with the
// same texture, clip and opacity share a run, and Flush uploads the vertices and draws run by run.
// Since quads are queued already projected, later changes of view, transform or clip do not touch
// them.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = position;
    uv = vertexUv;
    color = vertexColor;
})";

constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(page, uv) * color;
})";

// Two triangles that share the diagonal from corner 0 to corner 2. There is no index buffer, so
// each quad takes six vertices.
constexpr std::array<std::size_t, 6> TRIANGLE_CORNERS{0, 1, 2, 0, 2, 3};
// Keeps the measuring of detail from dividing by zero, or by a negative w, for points at or behind
// the camera.
constexpr float MIN_W = 1e-3f;

std::uint8_t ToByte(float value)
{
    // Rounds to the nearest, so 0.5 becomes 128. Negative values and NaN fail the comparison and
    // give 0.
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
}

// One axis of a sprite laid over an area, cut into its first border, its middle and its last border.
struct Slices {
    // In local units, and as fractions of the ink.
    std::array<float, 4> places{};
    std::array<float, 4> fractions{};
    // The local units for each art unit that decide how much detail is needed.
    float scale = 0;
};

// Finds where four cuts through the art land in the area: the borders keep their scale and the
// middle stretches. A size of 100 with borders of 20, all of it ink, over an area from 0 to 200 at
// border scale 1 is cut at 0, 20, 80 and 100. These land at 0, 20, 180 and 200, with fractions 0,
// 0.2, 0.8 and 1. The area may run backwards, which mirrors the art.
Slices Slice(float size, Vec2 border, Vec2 ink, Vec2 area, float borderScale)
{
    const float length = area[1] - area[0];
    const float borders = border[0] + border[1];
    Slices slices;
    // Borders that do not fit are shrunk until they do: 40 units of border in a length of 20 get a
    // scale of at most 0.5. The sign of the length is kept for mirrored areas. Without borders the
    // whole art simply stretches.
    slices.scale =
        borders > 0 ? std::copysign(std::min(borderScale, std::abs(length) / borders), length) : length / size;

    const Vec2 middle(border[0], size - border[1]);
    const Vec2 middlePlace(area[0] + border[0] * slices.scale, area[1] - border[1] * slices.scale);
    const float inkEnd = ink[0] + ink[1];
    // Borders are cut no further out than the ink. Without borders the cuts coincide in pairs,
    // which leaves the outer slices empty for Draw to skip.
    const std::array<float, 4> cuts{ink[0], borders > 0 ? std::clamp(middle[0], ink[0], inkEnd) : ink[0],
                                    borders > 0 ? std::clamp(middle[1], ink[0], inkEnd) : inkEnd, inkEnd};
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const float cut = cuts[i];
        // If the borders meet, the middle has no width and both inner cuts fall on the same spot.
        // The third is then measured from the area's end, so the gap between the borders is still
        // filled, and the division below is never reached with a zero width.
        if (cut <= middle[0] && (i < 2 || cut < middle[1])) {
            slices.places[i] = area[0] + cut * slices.scale;
        } else if (cut >= middle[1]) {
            slices.places[i] = area[1] - (size - cut) * slices.scale;
        } else {
            slices.places[i] = glm::mix(middlePlace[0], middlePlace[1], (cut - middle[0]) / (middle[1] - middle[0]));
        }
        // Counted from where the ink starts, because Draw uses these to mix between the two ends
        // of the sprite's atlas region.
        slices.fractions[i] = (cut - ink[0]) / ink[1];
    }
    return slices;
}

} // namespace

// Goes from the bottom left through the top left and top right to the bottom right. The triangles,
// the texture coordinates and the test in Project rely on this order.
QuadCorners CornersOf(const Rect& area)
{
    return {area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)};
}

// Gives nothing only if all four corners lie beyond the same side of the screen. Each side has a
// bit, and the bits that survive every corner are the sides that hide the quad. One larger than
// the screen has corners beyond different sides, so no bit is left and it is kept.
std::optional<ClipCorners> ProjectQuad(const Mat4& localToClip, const QuadCorners& corners)
{
    ClipCorners projected;
    int outside = 0b1111;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Local z is always 0, so the matrix's third column is left out.
        const Vec4 p = localToClip[0] * corners[i].x + localToClip[1] * corners[i].y + localToClip[3];
        outside &= (p.x < -p.w ? 1 : 0) | (p.x > p.w ? 2 : 0) | (p.y < -p.w ? 4 : 0) | (p.y > p.w ? 8 : 0);
        projected[i] = p;
    }
    return outside == 0 ? std::optional(projected) : std::nullopt;
}

// The atlas is given a way to flush the batch, since queued runs refer to textures by their names.
// The callback holds this object's address, so the batch must not be moved.
QuadBatch::QuadBatch()
    : _atlas([this] { Flush(); })
    , _sprites(std::make_unique<SpriteTextures>(_atlas))
    , _program(std::make_unique<Gl::Program>(VERTEX_SHADER, FRAGMENT_SHADER))
{
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers the buffer bound at this moment, so the binding has to come
    // first. Types other than float are normalized, which turns a colour byte of 255 into 1.
    const auto declare = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the buffer as a pointer.
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    declare(0, 4, GL_FLOAT, offsetof(Vertex, position));
    declare(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    declare(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

QuadBatch::~QuadBatch()
{
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void QuadBatch::BeginFrame(Vec2 screenSize)
{
    _screenSize = screenSize;
    // The first clip is the whole screen and stays at the bottom of the stack; Flush compares with
    // it, and Add needs a clip to be there.
    _clips.assign(1, {Vec2(0), screenSize});
    _vertices.clear();
    _runs.clear();
    _drawCalls = 0;
    _atlas.BeginFrame();
    _sprites->BeginFrame();
    SetScreenView();
}

// Uploads what is queued in one go and makes one draw call for each run, in order. The queue is
// empty afterwards, so flushing again does nothing. Blending is set up anew each time because
// post-processing changes the same OpenGL state.
void QuadBatch::Flush()
{
    if (_runs.empty()) {
        return;
    }
    _program->Use();
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * GLsizeiptr{sizeof(Vertex)}, _vertices.data(), GL_STREAM_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto setEnabled = [](GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); };
    GLint first = 0;
    for (const Run& run : _runs) {
        setEnabled(GL_BLEND, !run.isOpaque);
        // A clip of the whole screen cuts nothing off, so the test is left off for it.
        setEnabled(GL_SCISSOR_TEST, run.clip != _clips.front());
        const Vec2Int corner = run.clip.min;
        const Vec2Int size = run.clip.Size();
        glScissor(corner.x, corner.y, size.x, size.y);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        const GLsizei count = run.quads * GLsizei{TRIANGLE_CORNERS.size()};
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
        ++_drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    _vertices.clear();
    _runs.clear();
}

void QuadBatch::SetView(const Mat4& viewProjection)
{
    _view = viewProjection;
    // The combined matrix still holds the old view, and this rebuilds it. It also means that a new
    // view starts without a transform.
    SetTransform(Mat4(1));
}

void QuadBatch::SetScreenView()
{
    // Maps pixels from the bottom left to the range from -1 to 1. With a width of 800, an x of 0
    // becomes -1, 400 becomes 0 and 800 becomes 1.
    Mat4 view(0);
    view[0].x = 2 / _screenSize.x;
    view[1].y = 2 / _screenSize.y;
    view[3] = {-1, -1, 0, 1};
    SetView(view);
}

void QuadBatch::SetTransform(const Mat4& localToWorld)
{
    _localToClip = _view * localToWorld;
    // Additive drawing lasts for one transform only, so it has to be asked for after this call.
    _isAdditive = false;
}

float QuadBatch::PixelsPerUnit() const
{
    const Vec2 pixels = PixelsPerUnitAt(Vec2(0));
    return std::max(pixels.x, pixels.y);
}

// Measures how fast a point moves on the screen as it goes along each local axis, perspective
// included. The term with axis.w accounts for w changing along the way. In the screen view with a
// width of 800, the x axis gives 2 / 800 * 800 / 2, which is one pixel for each unit.
Vec2 QuadBatch::PixelsPerUnitAt(Vec2 point) const
{
    const Vec4 clip = _localToClip * Vec4(point, 0, 1);
    const float w = std::max(clip.w, MIN_W);
    const auto along = [&](const Vec4& axis) {
        return glm::length((Vec2(axis) - Vec2(clip) * axis.w / w) * _screenSize) / (2 * w);
    };
    return {along(_localToClip[0]), along(_localToClip[1])};
}

void QuadBatch::Draw(const AtlasRegion& region, const QuadCorners& corners, Color color)
{
    Draw(region, corners, {color, color, color, color});
}

void QuadBatch::Draw(const AtlasRegion& region, const QuadCorners& corners, const std::array<Color, 4>& colors)
{
    if (const auto projected = Project(corners)) {
        Add(region, *projected, colors, false);
    }
}

void QuadBatch::Draw(const Sprite& sprite, const Rect& area, Color color, float borderScale)
{
    const SpriteMeasures& art = sprite.Record().measures;
    const Slices x = Slice(art.width, {art.borderLeft, art.borderRight}, {art.inkLeft, art.inkWidth},
                           {area.min.x, area.max.x}, borderScale);
    const Slices y = Slice(art.height, {art.borderBottom, art.borderTop}, {art.inkBottom, art.inkHeight},
                           {area.min.y, area.max.y}, borderScale);
    // What is out of sight is not even loaded.
    if (color.a <= 0 || !Project(CornersOf({{x.places[0], y.places[0]}, {x.places[3], y.places[3]}}))) {
        return;
    }
    // Pixels for each local unit, times local units for each art unit, gives pixels for each art
    // unit. Scales are negative in mirrored areas, hence the absolute value. The more demanding
    // axis then decides the detail.
    const Vec2 detail = PixelsPerUnitAt(area.Center()) * glm::abs(Vec2(x.scale, y.scale));
    const auto& [whole, isOpaque] = _sprites->Get(sprite, std::max(detail.x, detail.y));

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Vec2 min(x.places[column], y.places[row]);
            const Vec2 max(x.places[column + 1], y.places[row + 1]);
            // Slices without any extent come from missing borders, or from borders that lie
            // outside the ink.
            if (min.x == max.x || min.y == max.y) {
                continue;
            }
            // Each slice is tested by itself, so those off the screen are left out even when the
            // sprite is partly in view.
            if (const auto projected = Project(CornersOf({min, max}))) {
                AtlasRegion slice = whole;
                slice.uvBottomLeft =
                    glm::mix(whole.uvBottomLeft, whole.uvTopRight, Vec2(x.fractions[column], y.fractions[row]));
                slice.uvTopRight =
                    glm::mix(whole.uvBottomLeft, whole.uvTopRight, Vec2(x.fractions[column + 1], y.fractions[row + 1]));
                // Blending may be skipped only if the art, the tint and the mode all leave nothing
                // of the background showing.
                Add(slice, *projected, {color, color, color, color}, isOpaque && color.a >= 1 && !_isAdditive);
            }
        }
    }
}

void QuadBatch::Fill(const Rect& area, Color color)
{
    if (color.a > 0) {
        // Multiplying white by the colour gives the plain colour, so fills need no shader of their
        // own.
        Draw(_atlas.White(), CornersOf(area), color);
    }
}

void QuadBatch::PushClip(const Rect& screenArea)
{
    const Rect outer = _clips.back();
    // Scissoring works in whole pixels, hence the rounding. Clamping to the outer clip means that
    // a nested one can only shrink. If they do not overlap, as with 150 to 200 inside 0 to 100,
    // both ends become 100 and nothing is drawn.
    const Vec2 min = glm::clamp(glm::round(screenArea.min), outer.min, outer.max);
    _clips.push_back({min, glm::clamp(glm::round(screenArea.max), min, outer.max)});
}

void QuadBatch::PopClip()
{
    // Each call must answer an earlier PushClip, or the screen's own clip would be removed.
    _clips.pop_back();
}

// None as well for a quad that has shrunk to a point.
std::optional<ClipCorners> QuadBatch::Project(const QuadCorners& corners) const
{
    const auto projected = ProjectQuad(_localToClip, corners);
    // Corners 0 and 2 are opposite, so they coincide once the quad has no size left.
    return projected && (*projected)[0] != (*projected)[2] ? projected : std::nullopt;
}

void QuadBatch::Add(const AtlasRegion& region, const ClipCorners& corners, const std::array<Color, 4>& colors,
                    bool isOpaque)
{
    // Only the last run can be extended, because joining an earlier one would change what covers
    // what. Textures in the order A, B, A therefore make three runs.
    if (_runs.empty() || _runs.back().texture != region.texture || _runs.back().isOpaque != isOpaque ||
        _runs.back().clip != _clips.back()) {
        _runs.push_back({region.texture, isOpaque, _clips.back(), 0});
    }
    ++_runs.back().quads;

    const QuadCorners uvs = CornersOf({region.uvBottomLeft, region.uvTopRight});
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // With premultiplied blending, a colour without alpha is added to what lies beneath.
        const Color color = colors[i];
        // Capped before it multiplies the colour. Red 1 and green 0.5 at alpha 0.5 are stored as
        // 128 and 64, with 128 for alpha, or 0 when additive.
        const float alpha = std::min(color.a, 1.0f);
        vertices[i] = {corners[i],
                       uvs[i],
                       {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                        ToByte(_isAdditive ? 0 : alpha)}};
    }
    for (const std::size_t corner : TRIANGLE_CORNERS) {
        _vertices.push_back(vertices[corner]);
    }
}

} // namespace Engine
