// The names of a scoped enumeration's values (from -2 to 37), taken from the compiler.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

namespace Detail {

inline constexpr int FIRST_ENUM_VALUE = -2;
inline constexpr int ENUM_VALUE_COUNT = 40;

template <auto Value>
constexpr std::string_view ValueName()
{
    // Ends in "[Value = Scope::Name]", or in "[Value = (Scope)7]" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const std::size_t separator = text.find_last_of(":)");
    return text[separator] == ':' ? text.substr(separator + 1) : std::string_view();
}

template <class E>
inline constexpr auto ENUM_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{ValueName<static_cast<E>(I + FIRST_ENUM_VALUE)>()...};
}(std::make_integer_sequence<int, ENUM_VALUE_COUNT>());

} // namespace Detail

// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value)
{
    const int number = static_cast<int>(value);
    if (number >= Detail::FIRST_ENUM_VALUE && number < Detail::FIRST_ENUM_VALUE + Detail::ENUM_VALUE_COUNT) {
        if (const std::string_view name = Detail::ENUM_NAMES<E>[number - Detail::FIRST_ENUM_VALUE]; !name.empty()) {
            return std::string(name);
        }
    }
    return std::to_string(number);
}

template <class E>
std::optional<E> EnumFromName(std::string_view name)
{
    for (int i = 0; i < Detail::ENUM_VALUE_COUNT && !name.empty(); ++i) {
        if (Detail::ENUM_NAMES<E>[i] == name) {
            return static_cast<E>(i + Detail::FIRST_ENUM_VALUE);
        }
    }
    return std::nullopt;
}

} // namespace Engine
