// Maps preference keys to files.
#include "Engine/Platform/Preferences.h"

#include "Engine/Platform/Files.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine {

// Checks each key in FileOf before it touches the disk, so a bad key throws even from HasKey.
Preferences::Preferences(std::filesystem::path folder)
    : _folder(std::move(folder))
{
}

bool Preferences::HasKey(std::string_view key) const
{
    // With an error code, a folder that cannot be searched counts as an absent key instead of
    // throwing.
    std::error_code unreachable;
    return std::filesystem::is_regular_file(FileOf(key), unreachable);
}

std::string Preferences::GetString(std::string_view key) const
{
    return HasKey(key) ? ReadFile(FileOf(key)) : std::string();
}

void Preferences::SetString(std::string_view key, std::string_view text)
{
    ReplaceFile(FileOf(key), text);
}

std::filesystem::path Preferences::FileOf(std::string_view key) const
{
    // The parameter is unsigned because isalnum is undefined for negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    // Refusing a leading dot rules out ".." and the names of ReplaceFile's drafts.
    if (key.empty() || key.front() == '.' || !std::ranges::all_of(key, isPlain)) {
        throw std::invalid_argument("Bad preferences key: " + std::string(key));
    }
    return _folder / key;
}

} // namespace Engine
