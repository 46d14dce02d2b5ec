// The tags <shake> and <wiggle>.
#pragma once

#include "Engine/Text/TextEffect.h"
#include "Game/Common.h"

namespace Quillmoor {

// Repeatable offsets that change in steps of real time, so they run on during a pause.
class JitterTextEffect : public TextEffect {
public:
    void DeclareFields(Fields& fields) override;

protected:
    Vec2 OffsetOf(int vertexIndex) const;

private:
    Vec2 _frequency{0}; // Changes a second.
    Vec2 _amplitude{1}; // In the text's local units.
};

// Moves each character as a whole.
class ShakeTextEffect : public JitterTextEffect {
public:
    std::string_view Tag() const override { return "shake"; }
    void ApplyToCharacter(Text& text, const CharacterInfo& charInfo) const override;
};

// Moves each corner on its own.
class WiggleTextEffect : public JitterTextEffect {
public:
    std::string_view Tag() const override { return "wiggle"; }
    void ApplyToCharacter(Text& text, const CharacterInfo& charInfo) const override;
};

class ShakeTextEffectSo : public TextEffectWrapper<ShakeTextEffect> {};
class WiggleTextEffectSo : public TextEffectWrapper<WiggleTextEffect> {};

} // namespace Quillmoor
