// Counts the calls of operator new, which this program replaces.
#pragma once

#include <cstdint>

namespace Quillmoor::Bench {

// By the calling thread, since it began.
std::int64_t AllocationCount();

} // namespace Quillmoor::Bench
