// Looks into an authored table that goes on for ever with its last entry.
#pragma once

#include <algorithm>
#include <vector>

namespace Quillmoor {

// Raises std::out_of_range for an empty table.
template <class T>
const T& ClampedAt(const std::vector<T>& table, int index)
{
    return table.at(std::min(static_cast<std::size_t>(std::max(index, 0)), table.size() - 1));
}

} // namespace Quillmoor
