// A player's own random numbers, so that its choices do not disturb the game's.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace Quillmoor::Playtest {

class Dice {
public:
    // Through a sequence, or it would roll just what the game rolls on the same seed.
    explicit Dice(std::uint64_t seed)
    {
        std::seed_seq sequence{seed, seed >> 32};
        _generator.seed(sequence);
    }

    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_generator); }
    // Both ends included.
    int Between(int min, int max) { return std::uniform_int_distribution(min, max)(_generator); }
    bool Chance(float probability) { return Between(0.0f, 1.0f) < probability; }

    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items.at(static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1)));
    }

    std::size_t PickWeighted(const std::vector<float>& weights)
    {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_generator);
    }

private:
    std::mt19937_64 _generator;
};

} // namespace Quillmoor::Playtest
