// The hero's health, armor and toxicity between stages, and the values with which a chapter starts.
#pragma once

#include "Game/Cards/Model/CumulativePropertyInt.h"
#include "Game/Common.h"

namespace Quillmoor {

// Holds the hero's stats in two forms: plain data that can be compared and read from content, and
// live properties that others may only read. The provider supplies the plain data, SetStats turns
// it into properties, and GetStatsData takes a snapshot back out.
struct CharacterStatValue {
    CharacterStatValue() = default;
    // The maximum comes first, although Current is declared first: {20, 15} means 15 of 20.
    CharacterStatValue(int max, int current)
        : Current(current)
        , Max(max)
    {
    }

    void DeclareFields(Fields& fields);
    bool operator==(const CharacterStatValue&) const = default;

    int Current = 0;
    int Max = 0;
};

struct CharacterStatsData {
    void DeclareFields(Fields& fields);
    bool operator==(const CharacterStatsData&) const = default;

    CharacterStatValue Health;
    int Armor = 0;
    CharacterStatValue Toxicity;
};

class CharacterStats {
public:
    const IReadOnlyCumulativePropertyInt& Health() const { return _health; }
    const IReadOnlyCumulativePropertyInt& Armor() const { return _armor; }
    const IReadOnlyCumulativePropertyInt& Toxicity() const { return _toxicity; }

    // The values are taken as they are.
    void SetStats(const CharacterStatsData& data);
    CharacterStatsData GetStatsData() const;

private:
    CumulativePropertyInt _health;
    CumulativePropertyInt _armor;
    CumulativePropertyInt _toxicity;
};

class CharacterStatsProvider final : public Asset {
public:
    void DeclareFields(Fields& fields) override;

    const CharacterStatsData& GetInitialData() const { return _initialStats; }
    const CharacterStatsData& GetData(int locationIndex) const
    {
        // There are only two sets: index 0 or below gives the initial one, while 1, 2 and 7 all
        // give the middle one.
        return locationIndex <= 0 ? _initialStats : _middleStats;
    }

private:
    CharacterStatsData _initialStats;
    CharacterStatsData _middleStats;
};

} // namespace Quillmoor
