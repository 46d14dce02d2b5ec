// A text, in the world or on a canvas. It fills its object's rectangle; without one it is aligned to the object's
// origin and never wraps.
#pragma once

#include "Engine/Text/Font.h"
#include "Engine/UI/Graphic.h"

#include <limits>
#include <span>

namespace Engine {

class TextPainter;

class Text : public Graphic, public ILayoutContent {
public:
    static constexpr int ALL_CHARACTERS = std::numeric_limits<int>::max();

    void DeclareFields(Fields& fields) override;

    // With its tags.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    const Font& GetFont() const;
    void SetFont(const Font& font);
    const FontMaterial* GetFontMaterial() const { return _material; }
    void SetFontMaterial(const FontMaterial* material) { _material = material; }

    // The height of an em, in the object's local units.
    float FontSize() const { return _format.fontSize; }
    void SetFontSize(float size);

    // Without the tags; white space counts.
    const std::vector<RichCharacter>& Characters() { return Shaped().Content().characters; }
    int VisibleCharacters() const { return _visibleCharacters; }
    // Hides the rest, and moves nothing.
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    // The text as it stands in its rectangle now.
    const ArrangedText& Arranged();
    // Places the vertices afresh and lets the effects move them; drawing does so.
    void UpdateVertices();
    // Four for each character that is no white space, in local units.
    std::span<Vec2> Vertices() { return _vertices; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

private:
    struct EffectRange {
        const TextEffect* effect = nullptr;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    void Paint(QuadBatch& batch, Color color) override;
    const TextLayout& Shaped();
    Rect Box() const;
    void Rearrange();

    std::string _text;
    const Font* _font = nullptr;
    const FontMaterial* _material = nullptr;
    TextFormat _format;
    int _visibleCharacters = ALL_CHARACTERS;

    // Worked out when first needed, so that a text which nobody draws or measures costs nothing.
    std::optional<TextLayout> _shaped;
    std::vector<EffectRange> _effects;
    std::optional<ArrangedText> _arranged;
    Vec2 _arrangedIn{0};
    std::vector<Vec2> _vertices;
    TextPainter* _painter = nullptr;
};

namespace Tweens {
// From the size that the text has now.
Tween FontSize(Text& text, float to, const TweenSettings& settings);
} // namespace Tweens

} // namespace Engine
