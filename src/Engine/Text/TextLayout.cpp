// Shapes a text once, and sets it in lines within a box. Needs no GPU.
#include "Engine/Text/TextLayout.h"

#include <boost/locale/boundary.hpp>
#include <boost/locale/generator.hpp>

#include <algorithm>

namespace Engine {
namespace {

// Turns markup into glyphs once, then breaks those glyphs into lines as often as needed. The
// constructor shapes each stretch of characters that share a face. Measure() and Arrange() both
// rely on BreakLines(), which asks NextLine() for one line after another, and Arrange() repeats
// this at smaller sizes while the block does not fit. Advances and line widths are in ems, so one
// shaping serves all font sizes. Each glyph leads back to its character by index, which is how
// white space, newlines and break points are recognized.
constexpr float SHRINK_STEP = 0.96f;
// A box that was sized to its text must hold that text again, rounding errors or not.
constexpr float TOLERANCE = 1.001f;

const FontFace& FaceFor(const RichCharacter& character, const FontFamily& family)
{
    if (character.bold) {
        return character.italic ? *family.boldItalic : *family.bold;
    }
    return character.italic ? *family.italic : *family.regular;
}

std::vector<bool> FindLineBreaks(const RichText& content)
{
    namespace boundary = boost::locale::boundary;
    static const std::locale RULES = [] {
        boost::locale::generator generator;
        generator.categories(boost::locale::boundary_facet);
        return generator("en_US.UTF-8");
    }();

    // One wchar_t for each character keeps positions in this string equal to character indices.
    std::wstring text;
    for (const RichCharacter& character : content.characters) {
        text += static_cast<wchar_t>(character.code);
    }
    // The extra entry holds the boundary after the last character.
    std::vector<bool> breaks(text.size() + 1);
    for (const auto& point : boundary::wsboundary_point_index(boundary::line, text.cbegin(), text.cend(), RULES)) {
        breaks[static_cast<std::size_t>(point.iterator() - text.cbegin())] = true;
    }
    return breaks;
}

// The share of the spare room that lies before the text.
template <typename Alignment>
float Share(Alignment alignment)
{
    // The enumerators count 0, 1, 2 and give 0, 0.5 and 1, so their order in both enums matters.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view markup, const FontFamily& family)
    : _content(ParseRichText(markup))
    , _capHeight(family.regular->CapHeight())
{
    const std::vector<RichCharacter>& characters = _content.characters;
    std::u32string codes;
    for (const RichCharacter& character : characters) {
        codes += character.code;
    }
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const FontFace& face = FaceFor(characters[begin], family);
        // The first character always matches its own face, so each stretch holds at least one
        // character and the outer loop advances.
        while (end < characters.size() && &FaceFor(characters[end], family) == &face) {
            ++end;
        }
        face.Shape(codes, begin, end, _glyphs);
    }
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) const
{
    return BreakLines(format, format.fontSize, width).size;
}

ArrangedText TextLayout::Arrange(const TextFormat& format, Vec2 box) const
{
    const Vec2 limit{box.x > 0 ? box.x : UNLIMITED, box.y > 0 ? box.y : UNLIMITED};
    const auto fits = [limit](const Lines& block) {
        return !block.cutsWord && block.size.x <= limit.x * TOLERANCE && block.size.y <= limit.y * TOLERANCE;
    };

    float fontSize = format.fontSize;
    Lines block = BreakLines(format, fontSize, limit.x);
    // A size of 24 goes to 23.04, then to about 22.12, and so on; the last step lands exactly on
    // the minimum and ends the loop. Lines are broken afresh each time, since a smaller size lets
    // more glyphs into a line.
    while (!fits(block) && format.minFontSize > 0 && fontSize > format.minFontSize) {
        fontSize = std::max(fontSize * SHRINK_STEP, format.minFontSize);
        block = BreakLines(format, fontSize, limit.x);
    }

    ArrangedText text{{}, fontSize, block.size, static_cast<int>(block.lines.size()), fits(block)};
    // Capitals and figures stand in the middle of their line, so that a number is centred in its badge.
    const float top = (block.size.y - box.y) * Share(format.verticalAlign);
    // Half a line down is the middle of the first line, and half a capital further down is its
    // baseline. With a spacing of 1.2, a cap height of 0.7 and size 10, that is 9.5 below the top
    // of the block.
    float baseline = top - (format.lineSpacing + _capHeight) / 2 * fontSize;
    for (const Line& line : block.lines) {
        float x = (box.x - line.width * fontSize) * Share(format.align);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const ShapedGlyph& glyph = _glyphs[index];
            // White space places no glyph, but its advance still moves the pen.
            if (!IsWhitespace(CodeOf(index))) {
                text.glyphs.push_back({glyph, Vec2(x, baseline) + glyph.offset * fontSize});
            }
            x += glyph.advance * fontSize;
        }
        baseline -= format.lineSpacing * fontSize;
    }
    return text;
}

TextLayout::Lines TextLayout::BreakLines(const TextFormat& format, float fontSize, float width) const
{
    // The limit is in ems like the advances: a width of 240 at size 24 allows 10, plus the
    // tolerance. Without wrapping only newlines end a line.
    const float limit = format.wrap && fontSize > 0 ? width / fontSize * TOLERANCE : UNLIMITED;
    Lines block;
    // This ends only because NextLine() always takes at least one glyph.
    for (std::size_t begin = 0; begin < _glyphs.size(); begin = block.lines.back().end) {
        block.lines.push_back(NextLine(begin, limit, block.cutsWord));
        block.size.x = std::max(block.size.x, block.lines.back().width * fontSize);
        block.size.y += format.lineSpacing * fontSize;
    }
    return block;
}

TextLayout::Line TextLayout::NextLine(std::size_t begin, float limit, bool& cutsWord) const
{
    float width = 0;
    for (std::size_t index = begin; index < _glyphs.size(); ++index) {
        if (CodeOf(index) == U'\n') {
            return TrimmedLine(begin, index + 1);
        }
        width += _glyphs[index].advance;
        // The first glyph is accepted however narrow the limit is, so that each line makes
        // progress. White space may hang over the edge, as it does not count at the end of a line.
        if (width <= limit || index == begin || IsWhitespace(CodeOf(index))) {
            continue;
        }
        // Goes back from the glyph that ran over to the nearest permitted break. If there is none
        // after the start of the line, the word is cut before that glyph.
        for (std::size_t end = index; end > begin; --end) {
            if (MayBreakBefore(end)) {
                return TrimmedLine(begin, end);
            }
        }
        cutsWord = true;
        return TrimmedLine(begin, index);
    }
    return TrimmedLine(begin, _glyphs.size());
}

TextLayout::Line TextLayout::TrimmedLine(std::size_t begin, std::size_t end) const
{
    Line line{begin, end, 0};
    float width = 0;
    // The line's width is only updated at visible glyphs, so inner spaces count and trailing ones
    // do not.
    for (std::size_t index = begin; index < end; ++index) {
        width += _glyphs[index].advance;
        if (!IsWhitespace(CodeOf(index))) {
            line.width = width;
        }
    }
    return line;
}

bool TextLayout::MayBreakBefore(std::size_t glyph) const
{
    if (_breaks.empty()) {
        _breaks = FindLineBreaks(_content);
    }
    return _breaks[_glyphs[glyph].character];
}

} // namespace Engine
