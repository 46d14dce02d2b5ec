// Draws arranged text with its outline and shadow. One of the engine's services.
#pragma once

#include "Engine/Text/GlyphCache.h"
#include "Engine/Text/TextLayout.h"

#include <span>

namespace Engine {

class QuadBatch;
struct FontMaterial;

class TextPainter {
public:
    struct Job {
        const RichText& content;
        std::span<const PlacedGlyph> glyphs;
        // Four for each glyph, as PlaceVertices gives them and effects have moved them.
        std::span<const Vec2> vertices;
        float fontSize = 0;
        Color color;
        const FontMaterial* material = nullptr;
    };

    // Gives each glyph the corners of its em square, in the order of a quad's. Its image follows them.
    static void PlaceVertices(const ArrangedText& text, Vec2 topLeft, std::vector<Vec2>& vertices);

    void Paint(QuadBatch& batch, const Job& job);

private:
    struct Pass {
        float outline = 0;
        Vec2 offset{0};
        std::optional<Color> color{}; // None: the characters' own.
    };

    void PaintPass(QuadBatch& batch, const Job& job, int rasterSize, const Pass& pass);

    GlyphCache _glyphs;
};

} // namespace Engine
