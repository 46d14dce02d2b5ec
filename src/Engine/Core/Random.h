// The one random generator: seeded from the system, unless a test seeds it.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine::Random {

void Seed(std::uint64_t seed);

// 0..1, both ends included.
float Value();
// Both ends included.
float Range(float min, float max);
// The upper end excluded; an empty range gives `min`.
int Range(int min, int max);

// Raises std::out_of_range for an empty list.
template <class T>
const T& Pick(const std::vector<T>& items)
{
    return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
}

} // namespace Engine::Random
