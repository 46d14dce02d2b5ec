// Draws arranged text with its outline and shadow.
#include "Engine/Text/TextPainter.h"

#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Text/Font.h"

namespace Engine {

// Paints each glyph in up to three passes: shadow, outline, then the glyph itself. PlaceVertices()
// gives each glyph four corners, from the bottom left by way of the top left, and these may be
// moved before Paint() is called. PaintPass() finds a glyph's corners at four times its index, so
// glyphs and vertices must keep the same order.
void TextPainter::PlaceVertices(const ArrangedText& text, Vec2 topLeft, std::vector<Vec2>& vertices)
{
    vertices.clear();
    for (const PlacedGlyph& glyph : text.glyphs) {
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            vertices.push_back(topLeft + glyph.pen + corner * text.fontSize);
        }
    }
}

void TextPainter::Paint(QuadBatch& batch, const Job& job)
{
    const int rasterSize = GlyphCache::RasterSize(job.fontSize * batch.PixelsPerUnit());
    if (const FontMaterial* material = job.material) {
        // The shadow takes the outline's width too, so that it matches the outlined glyph.
        if (material->shadowColor.a > 0) {
            const Vec2 offset = material->shadowOffset * job.fontSize;
            PaintPass(batch, job, rasterSize, {material->outlineWidth, offset, material->shadowColor});
        }
        if (material->outlineWidth > 0) {
            PaintPass(batch, job, rasterSize, {.outline = material->outlineWidth, .color = material->outlineColor});
        }
    }
    PaintPass(batch, job, rasterSize, {});
}

void TextPainter::PaintPass(QuadBatch& batch, const Job& job, int rasterSize, const Pass& pass)
{
    for (std::size_t index = 0; index < job.glyphs.size(); ++index) {
        const ShapedGlyph& glyph = job.glyphs[index].glyph;
        // The color of the pass comes before the character's own, and the text's color is the last
        // resort. The text's alpha always counts: an own alpha of 0.5 in a text at 0.5 gives 0.25.
        const std::optional<Color>& own = pass.color ? pass.color : job.content.characters[glyph.character].color;
        const Color color = own ? own->WithAlpha(own->a * job.color.a) : job.color;

        const std::span<const Vec2> square = job.vertices.subspan(4 * index, 4);
        // Maps a point in ems onto the square as it stands now, so an image follows a square that
        // was moved or skewed; (0.5, 0.5) is its middle.
        const auto at = [&](float x, float y) {
            return Lerp(Lerp(square[0], square[1], y), Lerp(square[3], square[2], y), x) + pass.offset;
        };
        const auto& [region, low, high] = _glyphs.Get(batch.Atlas(), glyph, rasterSize, pass.outline);
        batch.Draw(region, {at(low.x, low.y), at(low.x, high.y), at(high.x, high.y), at(high.x, low.y)}, color);
    }
}

} // namespace Engine
