// Roulette draws from weighted tables.
#pragma once

#include "Engine/Core/Random.h"

#include <algorithm>
#include <vector>

namespace Quillmoor {

template <class Entry, class Weight>
float TotalWeight(const std::vector<Entry>& table, Weight Entry::* weight)
{
    float total = 0;
    for (const Entry& entry : table) {
        total += static_cast<float>(entry.*weight);
    }
    return total;
}

// Draws one value in 0..total and gives the entry that it falls on, or the table's end when it falls past the last.
template <class Entry, class Weight>
auto PickByWeight(const std::vector<Entry>& table, Weight Entry::* weight, float total)
{
    float rest = Engine::Random::Value() * total;
    return std::ranges::find_if(table, [&](const Entry& entry) {
        rest -= static_cast<float>(entry.*weight);
        return rest <= 0;
    });
}

} // namespace Quillmoor
