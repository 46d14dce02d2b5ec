// The one random generator. It avoids the standard distributions, whose results differ between libraries.
#include "Engine/Core/Random.h"

#include <algorithm>
#include <random>

namespace Engine::Random {

namespace {

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

} // namespace

void Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

float Value()
{
    constexpr int BITS = 24; // All that a float holds.
    return static_cast<float>(Generator()() >> (64 - BITS)) / static_cast<float>((1 << BITS) - 1);
}

float Range(float min, float max)
{
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

int Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

} // namespace Engine::Random
