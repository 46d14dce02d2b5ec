// The definitions that give a text its look.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

class TextEffect;
class TextEffectAsset;

// A family of four font files, which are opened when a text first needs them.
class Font : public Asset {
public:
    void DeclareFields(Fields& fields) override;

    const FontFamily& Family() const;

private:
    std::string _regular;
    std::string _bold;
    std::string _italic;
    std::string _boldItalic;
    mutable FontFamily _family;
};

// An outline and a shadow. Lengths are shares of the font size.
struct FontMaterial : Asset {
    float outlineWidth = 0;
    Color outlineColor;
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Grey(0, 0);

    void DeclareFields(Fields& fields) override;
};

// What holds for every text.
class TextSettings : public Asset {
public:
    static constexpr const char* CONTENT_NAME = "text/settings";

    static const TextSettings& Current();

    void DeclareFields(Fields& fields) override;

    const Font& DefaultFont() const { return *_defaultFont; }
    const TextEffect* FindEffect(std::string_view tag) const;

private:
    const Font* _defaultFont = nullptr;
    std::vector<const TextEffectAsset*> _effects;
};

} // namespace Engine
