// The baked string tables of one language.
#pragma once

#include <filesystem>
#include <locale>
#include <string>
#include <vector>

namespace Engine {

class Catalogue {
public:
    // Every key of every table, in sorted order. The build has made sure that each language has them all.
    static std::vector<std::string> Keys(const std::filesystem::path& folder);

    Catalogue(const std::filesystem::path& folder, const std::string& language);

    // Null for an unknown key. A key starts with its table's name and a dot.
    const char* Find(const std::string& key) const;

private:
    std::locale _messages;
};

} // namespace Engine
