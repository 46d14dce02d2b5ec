// A text, in the world or on a canvas.
#include "Engine/Text/Text.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/TextEffect.h"
#include "Engine/Text/TextPainter.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

// Keeps a marked-up string with its format and works out its drawable form in cached stages.
// Shaped() turns string and font into a layout and looks up the effects for its custom tags,
// Arranged() sets that layout in the current box, and UpdateVertices() places the corners and lets
// the effects move them. A new string or font drops both cached results, a new font size only the
// arrangement. Paint() runs through the stages and hands the outcome to the painter.
void Text::DeclareFields(Fields& fields)
{
    Graphic::DeclareFields(fields);
    _font = &TextSettings::Current().DefaultFont();
    fields("text", _text);
    fields.Optional("font", _font);
    fields.Optional("material", _material);
    fields("fontSize", _format.fontSize);
    fields("minFontSize", _format.minFontSize);
    fields("lineSpacing", _format.lineSpacing);
    fields("wrap", _format.wrap);
    fields("align", _format.align);
    fields("verticalAlign", _format.verticalAlign);
}

void Text::SetText(std::string text)
{
    if (text != _text) {
        _text = std::move(text);
        // Dropped before Rearrange() announces the change, so that a measurement made in response
        // shapes the new string.
        _shaped.reset();
        Rearrange();
    }
}

const Font& Text::GetFont() const
{
    return _font ? *_font : TextSettings::Current().DefaultFont();
}

void Text::SetFont(const Font& font)
{
    if (std::exchange(_font, &font) != &font) {
        _shaped.reset();
        Rearrange();
    }
}

void Text::SetFontSize(float size)
{
    // Shaped glyphs are measured in ems and outlast a change of size; only lines and positions
    // have to be found again.
    if (std::exchange(_format.fontSize, size) != size) {
        Rearrange();
    }
}

const ArrangedText& Text::Arranged()
{
    const Vec2 size = Box().Size();
    // The size is compared at each call, so a resized rectangle needs no notice. A move alone
    // keeps the arrangement, whose positions are relative to the top left corner.
    if (!_arranged || size != _arrangedIn) {
        _arranged = Shaped().Arrange(_format, size);
        _arrangedIn = size;
    }
    return *_arranged;
}

void Text::UpdateVertices()
{
    const ArrangedText& arranged = Arranged();
    const Rect box = Box();
    TextPainter::PlaceVertices(arranged, {box.min.x, box.max.y}, _vertices);
    for (const auto& [effect, begin, end] : _effects) {
        int vertexIndex = 0;
        for (const PlacedGlyph& placed : arranged.glyphs) {
            // The vertex index cannot be derived from the character, because white space has no
            // vertices: in "a b", the "b" is character 2 but its vertices start at 4. Hence it
            // also advances past glyphs outside the range.
            if (const std::size_t character = placed.glyph.character; character >= begin && character < end) {
                effect->ApplyToCharacter(*this, {Characters()[character].code, vertexIndex});
            }
            vertexIndex += 4;
        }
    }
}

float Text::PreferredWidth()
{
    return Shaped().Measure(_format).x;
}

float Text::PreferredHeight(float width)
{
    return Shaped().Measure(_format, width > 0 ? width : TextLayout::UNLIMITED).y;
}

void Text::Paint(QuadBatch& batch, Color color)
{
    if (!_painter) {
        _painter = &World::Current().Services().Resolve<TextPainter>();
    }
    UpdateVertices();
    const ArrangedText& arranged = Arranged();
    // The binary search relies on glyphs standing in the order of their characters. With 3 visible
    // characters of "a b c", the glyphs of characters 0 and 2 are painted and that of 4 is not.
    const auto hidden = std::ranges::partition_point(arranged.glyphs, [this](const PlacedGlyph& placed) {
        return std::cmp_less(placed.glyph.character, _visibleCharacters);
    });
    _painter->Paint(
        batch, {Shaped().Content(), {arranged.glyphs.begin(), hidden}, _vertices, arranged.fontSize, color, _material});
}

const TextLayout& Text::Shaped()
{
    if (!_shaped) {
        _shaped.emplace(_text, GetFont().Family());
        // The ranges index the characters of this very layout, so they are rebuilt along with it.
        _effects.clear();
        for (const TaggedRange& range : _shaped->Content().customTags) {
            if (const TextEffect* effect = TextSettings::Current().FindEffect(range.tag)) {
                _effects.push_back({effect, range.begin, range.end});
            } else {
                Log::Warning("No text effect has the tag <{}>", range.tag);
            }
        }
    }
    return *_shaped;
}

Rect Text::Box() const
{
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->LocalRect() : Rect{};
}

void Text::Rearrange()
{
    _arranged.reset();
    ContentChanged();
}

Tween Tweens::FontSize(Text& text, float to, const TweenSettings& settings)
{
    return Custom(text, text.FontSize(), to, settings, [&text](float size) { text.SetFontSize(size); });
}

} // namespace Engine
