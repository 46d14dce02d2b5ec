// The names that the content gives to the widgets a player needs.
#pragma once

#include <string_view>

namespace Quillmoor::Playtest::Widgets {

inline constexpr std::string_view NEW_GAME = "NewGame";
inline constexpr std::string_view CONTINUE = "Continue";
inline constexpr std::string_view PAUSE = "PauseButton";
inline constexpr std::string_view RESUME = "Resume";
inline constexpr std::string_view SETTINGS = "Settings";
inline constexpr std::string_view APPLY = "Apply";
inline constexpr std::string_view SKIP = "Skip";
inline constexpr std::string_view OK = "Ok";
inline constexpr std::string_view EXIT = "Exit";

} // namespace Quillmoor::Playtest::Widgets
