// Keeps rasterized glyphs in the texture atlas, in a few sizes each.
#pragma once

#include "Engine/Graphics/TextureAtlas.h"
#include "Engine/Text/FontFace.h"

#include <map>
#include <tuple>

namespace Engine {

// The corners are in ems, from the pen.
struct GlyphImage {
    AtlasRegion region;
    Vec2 bottomLeft{0};
    Vec2 topRight{0};
};

class GlyphCache {
public:
    // The size to rasterize at, for text that covers so many pixels an em on the screen.
    static int RasterSize(float pixelsPerEm);

    // `outline` is in ems. The image stays where it is for as long as the cache lasts.
    const GlyphImage& Get(TextureAtlas& atlas, const ShapedGlyph& glyph, int rasterSize, float outline);

private:
    std::map<std::tuple<const FontFace*, std::uint32_t, int, float>, GlyphImage> _images;
};

} // namespace Engine
