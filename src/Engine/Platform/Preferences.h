// The key-value store for the player's data: one file for each key, holding exactly the stored text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// A key is a plain file name: letters, digits, '_', '-' and, after the first character, '.'. Any other throws.
class Preferences {
public:
    explicit Preferences(std::filesystem::path folder);

    bool HasKey(std::string_view key) const;
    // Empty if the key is absent. Throws if its file cannot be read.
    std::string GetString(std::string_view key) const;
    // Throws if the text cannot be stored, and then the earlier text is still there, whole.
    void SetString(std::string_view key, std::string_view text);

private:
    std::filesystem::path FileOf(std::string_view key) const;

    std::filesystem::path _folder;
};

} // namespace Engine
