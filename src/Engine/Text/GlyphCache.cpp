// Keeps rasterized glyphs in the texture atlas, in a few sizes each.
#include "Engine/Text/GlyphCache.h"

#include "Engine/Graphics/Bitmap.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Few enough that a text which grows or shrinks does not fill the atlas on its way.
constexpr std::array RASTER_SIZES = {16, 23, 32, 45, 64, 90, 128, 181, 256, 362};
// Small text seldom lies on the pixel grid, and stays crisp only if it is filtered down from a larger image.
constexpr float SMALL_TEXT = 45;
constexpr float OVERSAMPLING = 1.4f;
constexpr int MARGIN = 1;

Bitmap ToWhiteBitmap(const GlyphBitmap& glyph)
{
    Bitmap bitmap(glyph.width + 2 * MARGIN, glyph.height + 2 * MARGIN);
    auto coverage = glyph.coverage.begin();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x, ++coverage) {
            bitmap.At(x + MARGIN, y + MARGIN) = {*coverage, *coverage, *coverage, *coverage};
        }
    }
    return bitmap;
}

} // namespace

int GlyphCache::RasterSize(float pixelsPerEm)
{
    const float wanted = pixelsPerEm < SMALL_TEXT ? pixelsPerEm * OVERSAMPLING : pixelsPerEm;
    const auto size =
        std::ranges::find_if(RASTER_SIZES, [wanted](int step) { return static_cast<float>(step) >= wanted; });
    return size == RASTER_SIZES.end() ? RASTER_SIZES.back() : *size;
}

const GlyphImage& GlyphCache::Get(TextureAtlas& atlas, const ShapedGlyph& glyph, int rasterSize, float outline)
{
    const auto [entry, isNew] = _images.try_emplace({glyph.face, glyph.id, rasterSize, outline});
    GlyphImage& image = entry->second;
    if (isNew || !atlas.Holds(image.region)) {
        const auto size = static_cast<float>(rasterSize);
        const GlyphBitmap bitmap = glyph.face->Rasterize(glyph.id, rasterSize, outline * size);
        image.region = atlas.Add(ToWhiteBitmap(bitmap));
        image.bottomLeft = Vec2(bitmap.left - MARGIN, bitmap.top - bitmap.height - MARGIN) / size;
        image.topRight = Vec2(bitmap.left + bitmap.width + MARGIN, bitmap.top + MARGIN) / size;
    }
    return image;
}

} // namespace Engine
