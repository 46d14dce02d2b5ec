// The key of an animator parameter, computed once from its name.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

class AnimatorKey {
public:
    constexpr explicit AnimatorKey(std::string_view name)
    {
        for (const char letter : name) { // FNV-1a
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        }
    }

    bool operator==(const AnimatorKey&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325;
};

} // namespace Engine
