// The tags <shake> and <wiggle>.
#include "Game/TextEffects/JitterTextEffects.h"

#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"
#include "Game/TextEffects/SimpleHash.h"

#include <cmath>

namespace Quillmoor {
namespace {

constexpr int CORNERS = 4;

double Angle(int vertexIndex, float frequency)
{
    // Summed in 64 bits and then wrapped, so that no running time overflows.
    const auto slot = static_cast<std::int64_t>(std::floor(Time::RealNow() * frequency));
    return SimpleHash::GetHash(static_cast<std::int32_t>(slot + vertexIndex));
}

} // namespace

void JitterTextEffect::DeclareFields(Fields& fields)
{
    fields("frequency", _frequency);
    fields("amplitude", _amplitude);
}

Vec2 JitterTextEffect::OffsetOf(int vertexIndex) const
{
    return Vec2(std::sin(Angle(vertexIndex, _frequency.x)), std::cos(Angle(vertexIndex, _frequency.y))) * _amplitude;
}

void ShakeTextEffect::ApplyToCharacter(Text& text, const CharacterInfo& charInfo) const
{
    const Vec2 offset = OffsetOf(charInfo.vertexIndex);
    for (Vec2& vertex : text.Vertices().subspan(charInfo.vertexIndex, CORNERS)) {
        vertex += offset;
    }
}

void WiggleTextEffect::ApplyToCharacter(Text& text, const CharacterInfo& charInfo) const
{
    for (int index = charInfo.vertexIndex; index < charInfo.vertexIndex + CORNERS; ++index) {
        text.Vertices()[index] += OffsetOf(index);
    }
}

} // namespace Quillmoor
