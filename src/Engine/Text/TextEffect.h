// Custom tags that move the characters they enclose.
#pragma once

#include "Engine/Assets/Asset.h"

#include <string_view>

namespace Engine {

class Text;

struct CharacterInfo {
    char32_t character = 0;
    // The first of the character's four entries in the text's vertices.
    int vertexIndex = 0;
};

class TextEffect {
public:
    virtual ~TextEffect() = default;

    virtual void DeclareFields(Fields&) {}

    virtual std::string_view Tag() const = 0;
    // Called in every drawn frame, on freshly placed vertices, for each enclosed character that is no white space.
    virtual void ApplyToCharacter(Text& text, const CharacterInfo& charInfo) const = 0;
};

// An effect as the text settings list it.
class TextEffectAsset : public Asset {
public:
    virtual const TextEffect& Effect() const = 0;
};

template <class T>
class TextEffectWrapper : public TextEffectAsset {
public:
    void DeclareFields(Fields& fields) override { _effect.DeclareFields(fields); }
    const TextEffect& Effect() const override { return _effect; }

private:
    T _effect;
};

} // namespace Engine
