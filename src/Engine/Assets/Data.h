// A parsed piece of content that knows where it was written.
#pragma once

#include "Engine/Core/Errors.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;

    // "file:line"
    std::string ToString() const;
};

// Reads "file:line: key: problem".
class ContentError : public FatalError {
public:
    ContentError(const SourceLocation& location, std::string_view key, std::string_view problem);
};

class Data;
using DataPtr = std::shared_ptr<const Data>;

class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    struct Entry {
        std::string key; // Empty in a list.
        DataPtr value;
        int line = 0;
    };

    // `shownName` stands for the file in messages.
    static DataPtr ParseFile(const std::filesystem::path& path, std::string shownName);
    static DataPtr Parse(const std::string& yaml, std::string shownName);

    // None when this is no map or has no such key.
    DataPtr Find(std::string_view key) const;

    Kind kind = Kind::Null;
    std::string text;
    std::optional<double> number;
    std::vector<Entry> entries;
    SourceLocation location;
};

} // namespace Engine
