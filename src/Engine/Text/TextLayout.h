// Shapes a text once, and sets it in lines within a box. Needs no GPU.
#pragma once

#include "Engine/Text/FontFace.h"
#include "Engine/Text/RichText.h"

#include <limits>

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct FontFamily {
    const FontFace* regular = nullptr;
    const FontFace* bold = nullptr;
    const FontFace* italic = nullptr;
    const FontFace* boldItalic = nullptr;
};

struct TextFormat {
    float fontSize = 24;
    // Above zero, the text shrinks as far as this to fit its box.
    float minFontSize = 0;
    float lineSpacing = 1.2f;
    bool wrap = true;
    HorizontalAlignment align = HorizontalAlignment::Center;
    VerticalAlignment verticalAlign = VerticalAlignment::Middle;
};

struct PlacedGlyph {
    ShapedGlyph glyph;
    Vec2 pen{0}; // On the baseline, from the top left corner of the box, y up.
};

struct ArrangedText {
    std::vector<PlacedGlyph> glyphs; // Without the white space.
    float fontSize = 0;
    Vec2 size{0};
    int lineCount = 0;
    // False if the text reaches out of its box, or a word had to be cut in two.
    bool fits = true;
};

class TextLayout {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view markup, const FontFamily& family);

    const RichText& Content() const { return _content; }

    // The size of the text at its full font size, in lines no longer than `width`.
    Vec2 Measure(const TextFormat& format, float width = UNLIMITED) const;
    // A side of the box that is zero sets no limit, and the text is aligned to that line.
    ArrangedText Arrange(const TextFormat& format, Vec2 box) const;

private:
    // Glyph indices; the width is in ems, without the white space at the end.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };
    struct Lines {
        std::vector<Line> lines;
        Vec2 size{0};
        bool cutsWord = false;
    };

    Lines BreakLines(const TextFormat& format, float fontSize, float width) const;
    Line NextLine(std::size_t begin, float limit, bool& cutsWord) const;
    Line TrimmedLine(std::size_t begin, std::size_t end) const;
    bool MayBreakBefore(std::size_t glyph) const;
    char32_t CodeOf(std::size_t glyph) const { return _content.characters[_glyphs[glyph].character].code; }

    RichText _content;
    std::vector<ShapedGlyph> _glyphs;
    float _capHeight = 0;
    mutable std::vector<bool> _breaks; // By character; found when a line first runs over.
};

} // namespace Engine
