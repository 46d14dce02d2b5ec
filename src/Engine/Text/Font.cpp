// The definitions that give a text its look.
#include "Engine/Text/Font.h"

#include "Engine/Assets/Content.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/TextEffect.h"

namespace Engine {
namespace {

// Reads fonts, materials and text settings from their content fields. Reading a font only checks
// its names against the font library, and the files are opened at the first call of Family. The
// library and the settings are looked up through World::Current, so a world must exist.
FontLibrary& Library()
{
    return World::Current().Services().Resolve<FontLibrary>();
}

void ReadFontName(Fields& fields, std::string_view key, std::string& name)
{
    fields.Required(key, name);
    // A wrong name is reported at its own key while the content is read, not when a text first
    // needs the font.
    if (!Library().Has(name)) {
        fields.Fail(key, "there is no font file " + name);
    }
}

} // namespace

void Font::DeclareFields(Fields& fields)
{
    ReadFontName(fields, "regular", _regular);
    ReadFontName(fields, "bold", _bold);
    ReadFontName(fields, "italic", _italic);
    ReadFontName(fields, "boldItalic", _boldItalic);
}

const FontFamily& Font::Family() const
{
    // The regular face doubles as the mark that all four are open. If opening one throws, nothing
    // is stored and the next call tries again.
    if (!_family.regular) {
        const auto open = [](const std::string& name) { return &Library().Open(name); };
        _family = {open(_regular), open(_bold), open(_italic), open(_boldItalic)};
    }
    return _family;
}

void FontMaterial::DeclareFields(Fields& fields)
{
    fields("outlineWidth", outlineWidth);
    fields("outlineColor", outlineColor);
    fields("shadowOffset", shadowOffset);
    fields("shadowColor", shadowColor);
}

const TextSettings& TextSettings::Current()
{
    return World::Current().GetContent().Load<TextSettings>(CONTENT_NAME);
}

void TextSettings::DeclareFields(Fields& fields)
{
    fields("defaultFont", _defaultFont);
    fields("effects", _effects);
}

const TextEffect* TextSettings::FindEffect(std::string_view tag) const
{
    // The first effect in the list wins when two share a tag.
    for (const TextEffectAsset* asset : _effects) {
        if (asset->Effect().Tag() == tag) {
            return &asset->Effect();
        }
    }
    return nullptr;
}

} // namespace Engine
