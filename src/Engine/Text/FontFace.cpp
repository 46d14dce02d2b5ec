// One font file: shapes runs of characters and rasterizes their glyphs.
#include "Engine/Text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Opens one font file twice: HarfBuzz shapes text with it and FreeType draws its glyphs. Shape
// gives glyph indices with advances in ems, so a layout holds for every pixel size, and Rasterize
// turns such an index into a bitmap at a given size. Both are const but change state kept in
// Handles, the shared buffer and the face's current size, so calls on one face must not overlap.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// Old-style figures make a 1 look like an I, and a ligature would be typed out as one character.
constexpr std::array<hb_feature_t, 2> FEATURES = {{
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

// FreeType measures in 64ths of a pixel: 1.5 pixels are 96.
constexpr float SUBPIXELS = 64;

} // namespace

// The order of the members matters: they are released from last to first, and a face has to go
// before its library.
struct FontFace::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    // Turns font units into ems: at 1000 units per em, an advance of 600 becomes 0.6.
    float emsPerUnit = 0;
    float capHeight = 0;
};

FontFace::FontFace(const std::string& file)
    : _handles(std::make_unique<Handles>())
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the file is tried, so the throw below still releases it.
    _handles->library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("Cannot read the font " + file);
    }
    _handles->face.reset(face);

    // Both locals may go at the end of the constructor, as HarfBuzz counts references and the
    // shaper keeps what it needs.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    _handles->shaper.reset(hb_font_create(tables.get()));
    _handles->emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(tables.get()));

    hb_position_t capHeight = 0;
    // Falls back to an estimate when the font states no height for its capitals.
    hb_ot_metrics_get_position_with_fallback(_handles->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    _handles->capHeight = static_cast<float>(capHeight) * _handles->emsPerUnit;
}

FontFace::~FontFace() = default;

void FontFace::Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end,
                     std::vector<ShapedGlyph>& glyphs) const
{
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Clearing also forgets the content type, so it is set anew for each run.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::size_t index = begin; index < end; ++index) {
        // The cluster is the index in the whole text, not in the run: with begin at 5, the first
        // character gets 5.
        hb_buffer_add(buffer, text[index], static_cast<unsigned>(index));
    }
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is unset, script and language, so the direction above stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper.get(), buffer, FEATURES.data(), FEATURES.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float scale = _handles->emsPerUnit;
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        // After shaping, codepoint holds a glyph index, the one Rasterize takes. Glyphs are added
        // behind those already in the list.
        glyphs.push_back({this, infos[index].codepoint, infos[index].cluster,
                          static_cast<float>(place.x_advance) * scale, Vec2(place.x_offset, place.y_offset) * scale});
    }
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, int pixelsPerEm, float outline) const
{
    FT_Face face = _handles->face.get();
    FT_Glyph image = nullptr;
    // Without hinting the shapes match the unhinted advances. Embedded bitmaps are refused because
    // the stroker needs an outline. The size comes first, as loading scales the glyph to it.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &image) != 0) {
        return {};
    }

    FT_Stroker stroker = nullptr;
    if (outline > 0 && FT_Stroker_New(_handles->library.get(), &stroker) == 0) {
        // The radius is in 64ths of a pixel, so an outline of 2 pixels is passed as 128.
        FT_Stroker_Set(stroker, std::lround(outline * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border, which gives the glyph as a filled shape grown outward. The old
        // image is freed and replaced.
        FT_Glyph_StrokeBorder(&image, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    const bool isRendered = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Owned only now, because the conversion replaces the image when it succeeds and leaves the
    // old one when it fails. Either way this frees the one that remains.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(image);
    if (!isRendered) {
        return {};
    }

    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(image);
    const FT_Bitmap& source = rendered.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), rendered.left, rendered.top, {}};
    bitmap.coverage.reserve(std::size_t{source.width} * source.rows);
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Copied row by row, since a row may be padded: with a width of 5 and a pitch of 8, row 2
        // starts at byte 16 and only 5 bytes are taken.
        std::copy_n(source.buffer + row * source.pitch, source.width, std::back_inserter(bitmap.coverage));
    }
    return bitmap;
}

float FontFace::CapHeight() const
{
    return _handles->capHeight;
}

} // namespace Engine
