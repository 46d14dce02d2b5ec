// The tags <shake> and <wiggle>.
#include "Game/TextEffects/JitterTextEffects.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"
#include "Game/TextEffects/SimpleHash.h"

#include <fmt/core.h>

#include <cmath>

namespace Quillmoor {
namespace {

constexpr int CORNERS = 4;

// More changes a second than any screen shows: past its refresh rate, every frame already gets new offsets. Within it,
// floor(time × frequency) stays inside 64 bits for 2^63 / 1000 s of running, which is some 290 million years.
constexpr float MAX_FREQUENCY = 1000;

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
    // Written so that it also refuses NaN, and the infinity that a number beyond a float's range becomes.
    if (!(std::abs(_frequency.x) <= MAX_FREQUENCY && std::abs(_frequency.y) <= MAX_FREQUENCY)) {
        fields.Fail("frequency", fmt::format("expected no more than {} changes a second", MAX_FREQUENCY));
    }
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
