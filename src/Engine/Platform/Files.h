// Reads and writes whole files. Both throw std::system_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

std::string ReadFile(const std::filesystem::path& file);

// Creates the folder if need be. Neither a failure nor a kill leaves anything but the old or the new bytes, whole.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace Engine
