// The hero's carried stats.
#include "Game/Core/Economy/CharacterStats.h"

#include <limits>

namespace Quillmoor {

// Loads the stats from content and converts between the plain data and the live properties.
// SetStats and GetStatsData mirror each other, so data that went in comes out again with its
// maximums.
void CharacterStatValue::DeclareFields(Fields& fields)
{
    fields("current", Current);
    fields.Required("max", Max);
}

void CharacterStatsData::DeclareFields(Fields& fields)
{
    fields.Required("health", Health);
    fields("armor", Armor);
    fields.Required("toxicity", Toxicity);
}

void CharacterStats::SetStats(const CharacterStatsData& data)
{
    _health = {data.Health.Max, data.Health.Current};
    // Armor has no maximum in the data, so the largest int stands in and GetStatsData leaves it
    // out.
    _armor = {std::numeric_limits<int>::max(), data.Armor};
    _toxicity = {data.Toxicity.Max, data.Toxicity.Current};
}

CharacterStatsData CharacterStats::GetStatsData() const
{
    return {{_health.MaxValue(), _health.Value()}, _armor.Value(), {_toxicity.MaxValue(), _toxicity.Value()}};
}

void CharacterStatsProvider::DeclareFields(Fields& fields)
{
    fields.Required("initialStats", _initialStats);
    fields.Required("middleStats", _middleStats);
}

} // namespace Quillmoor
