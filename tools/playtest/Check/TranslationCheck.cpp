// Puts the bake's own check to the string tables, which in other content have not been through the bake.
#include "Check/Checks.h"

#include <fmt/format.h>

#include <cstdio>
#include <set>

namespace Quillmoor::Playtest {
namespace {

// Runs an external checker once for each string table and collects what it prints on failure.
// CheckTranslations gathers the table names, builds a command from quoted words and hands it to
// ComplaintOf, which returns nothing on success. Quoting matters because the command goes through
// a shell: it's becomes 'it'\''s'.
std::string QuoteForShell(const std::string& word)
{
    std::string quoted = "'";
    for (const char character : word) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

// What the command printed, if it failed.
std::optional<std::string> ComplaintOf(const std::string& command)
{
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return "Cannot run " + command;
    }
    std::string output;
    // Reads to the end before closing, so that the command can finish writing.
    for (int character = std::fgetc(pipe); character != EOF; character = std::fgetc(pipe)) {
        output += static_cast<char>(character);
    }
    // If the output is nothing but newlines, the search yields npos, npos + 1 is 0, and all of it
    // goes.
    output.erase(output.find_last_not_of('\n') + 1);
    return ::pclose(pipe) == 0 ? std::nullopt : std::optional(output);
}

} // namespace

std::vector<std::string> CheckTranslations(const std::filesystem::path& localeFolder)
{
    // The set keeps one entry for a table that several languages share, so it is checked once.
    std::set<std::string> tables;
    for (const auto& file : std::filesystem::recursive_directory_iterator(localeFolder)) {
        if (file.path().extension() == ".po") {
            tables.insert(file.path().stem());
        }
    }
    std::vector<std::string> problems;
    for (const std::string& table : tables) {
        const std::string command = fmt::format("{} {} {} /dev/null", QuoteForShell(QUILLMOOR_TRANSLATION_CHECK),
                                                QuoteForShell(localeFolder), QuoteForShell(table));
        if (std::optional<std::string> complaint = ComplaintOf(command)) {
            problems.push_back(std::move(*complaint));
        }
    }
    return problems;
}

} // namespace Quillmoor::Playtest
