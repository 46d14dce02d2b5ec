// The baked string tables of one language.
#include "Engine/Localization/Catalogue.h"

#include <boost/locale/gnu_gettext.hpp>

#include <algorithm>
#include <fstream>

namespace Engine {
namespace {

// The bake leaves one file of keys for each table.
std::filesystem::directory_iterator KeyFiles(const std::filesystem::path& folder)
{
    return std::filesystem::directory_iterator(folder / "keys");
}

} // namespace

std::vector<std::string> Catalogue::Keys(const std::filesystem::path& folder)
{
    std::vector<std::string> keys;
    for (const auto& file : KeyFiles(folder)) {
        std::ifstream stream(file.path());
        // Reads words split at whitespace, so a key cannot contain a space.
        for (std::string key; stream >> key;) {
            keys.push_back(key);
        }
    }
    // Directory order is unspecified, and Localization::CheckKeys does a binary search on the
    // result.
    std::ranges::sort(keys);
    return keys;
}

Catalogue::Catalogue(const std::filesystem::path& folder, const std::string& language)
{
    boost::locale::gnu_gettext::messages_info info;
    info.language = language;
    info.encoding = "UTF-8";
    info.paths = {folder.string()};
    for (const auto& file : KeyFiles(folder)) {
        // Each key file's name without its extension is a gettext domain, the same name that Find
        // cuts from the front of a key.
        info.domains.emplace_back(file.path().stem().string());
    }
    _messages = std::locale(std::locale::classic(), boost::locale::gnu_gettext::create_messages_facet<char>(info));
}

const char* Catalogue::Find(const std::string& key) const
{
    const auto& messages = std::use_facet<boost::locale::message_format<char>>(_messages);
    // For "menu.start" the domain is "menu", but the whole key is looked up in it. Without a dot,
    // find gives npos and the whole key serves as the domain. The text belongs to the facet, so
    // the pointer must not outlive this catalogue.
    return messages.get(messages.domain(key.substr(0, key.find('.'))), nullptr, key.c_str());
}

} // namespace Engine
