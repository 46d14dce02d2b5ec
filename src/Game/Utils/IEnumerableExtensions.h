// Random reordering of sequences.
#pragma once

#include "Engine/Core/Random.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quillmoor {

struct IEnumerableExtensions {
    // Draws one key for each element, in order, and sorts by them; equal keys keep their order.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& collection)
    {
        std::vector<std::pair<float, std::size_t>> keys;
        keys.reserve(collection.size());
        for (std::size_t i = 0; i < collection.size(); ++i) {
            keys.emplace_back(Engine::Random::Value(), i);
        }
        std::ranges::sort(keys);

        std::vector<T> shuffled;
        shuffled.reserve(collection.size());
        for (const auto& [key, index] : keys) {
            shuffled.push_back(collection[index]);
        }
        return shuffled;
    }
};

} // namespace Quillmoor
