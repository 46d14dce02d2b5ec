// A repeatable integer mixer, for the jitter of text effects and the pitch of voices.
#pragma once

#include <cstdint>

namespace Quillmoor {

struct SimpleHash {
    // The shifts copy the sign bit in, so the result is never negative; the products wrap.
    static constexpr std::int32_t GetHash(std::int32_t n)
    {
        const auto mix = [](std::int32_t x, int shift, std::uint32_t factor) {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(x ^ (x >> shift)) * factor);
        };
        const std::int32_t x = mix(mix(n, 16, 0x85EBCA6B), 13, 0xC2B2AE35);
        return x ^ (x >> 16);
    }
};

} // namespace Quillmoor
