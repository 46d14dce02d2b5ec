// Parses YAML into content data.
#include "Engine/Assets/Data.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// Turns YAML text into a tree of shared Data nodes, each with the file and line it came from.
// ParseStream runs the parser over one document, and the parser calls TreeBuilder for each scalar,
// list, map and alias. Add hangs each node on the innermost open list or map, so the stack of open
// ones must mirror the nesting of the text. Failures in the syntax or the structure leave as
// ContentError.
std::optional<double> ParseNumber(const std::string& text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be a finite number: "12" is one, while "12px" stops early, "+5" is
    // refused by from_chars, and "inf" is parsed but not finite.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(number) ? std::optional(number)
                                                                                  : std::nullopt;
}

// Builds the tree straight from the parser's events, which is several times faster than through YAML::Node.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::shared_ptr<const std::string> file)
        : _file(std::move(file))
    {
    }

    // An empty document gives a Null node rather than a null pointer.
    DataPtr Root() const { return _root ? _root : Make(Data::Kind::Null, {}); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Data::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        // A container's anchor is registered as it opens, so "a: &x [*x]" would find the
        // unfinished list. Shared pointers in a ring would never be freed, and a walk down the
        // tree would not end.
        for (const Open& open : _open) {
            if (open.data == _anchors.at(anchor)) {
                throw ContentError({_file, mark.line + 1}, "", "an alias stands inside its own anchor");
            }
        }
        // The alias shares the anchored node itself, which keeps the line of the anchor and not of
        // the alias.
        Add(_anchors.at(anchor), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override
    {
        const std::shared_ptr<Data> data = Make(Data::Kind::Scalar, mark);
        data->text = text;
        // The text stays beside the number, so the reader of a field decides which it wants.
        // Quotes make no difference: "12" in quotes has a number too.
        data->number = ParseNumber(text);
        Add(data, anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        Begin(Make(Data::Kind::List, mark), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        Begin(Make(Data::Kind::Map, mark), anchor);
    }

    void OnSequenceEnd() override { _open.pop_back(); }
    void OnMapEnd() override { _open.pop_back(); }

private:
    // A list or map whose end has not come yet. The key is one that waits for its value, and stays
    // null in a list.
    struct Open {
        std::shared_ptr<Data> data;
        DataPtr key;
    };

    std::shared_ptr<Data> Make(Data::Kind kind, const YAML::Mark& mark) const
    {
        auto data = std::make_shared<Data>();
        data->kind = kind;
        // The parser counts lines from 0, and messages count from 1.
        data->location = {_file, mark.line + 1};
        return data;
    }

    void Begin(const std::shared_ptr<Data>& data, YAML::anchor_t anchor)
    {
        // Added to its parent before it goes on the stack, or it would become its own child. Its
        // entries arrive later through the pointer that the stack keeps.
        Add(data, anchor);
        _open.push_back({data, nullptr});
    }

    // Keys and values of a map arrive as the same kind of event. For "a: 1", the node "a" finds no
    // waiting key and becomes it; the node "1" then completes the entry and clears the key.
    void Add(DataPtr data, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor) {
            // The anchor's number serves as the index. The maximum keeps the vector from
            // shrinking, which would drop later anchors.
            _anchors.resize(std::max(_anchors.size(), anchor + 1));
            _anchors[anchor] = data;
        }
        if (_open.empty()) {
            _root = std::move(data);
            return;
        }

        Open& open = _open.back();
        if (open.data->kind == Data::Kind::List) {
            open.data->entries.push_back({"", data, data->location.line});
        } else if (open.key) {
            // Takes the line of the key, as a value may begin further down.
            open.data->entries.push_back({open.key->text, std::move(data), open.key->location.line});
            open.key = nullptr;
        } else if (open.data->Find(data->text)) {
            // Found as the second key arrives, so the error names that key's line and not the
            // first one's.
            throw ContentError(data->location, data->text, "this key is given twice");
        } else {
            open.key = std::move(data);
        }
    }

    std::shared_ptr<const std::string> _file;
    DataPtr _root;
    std::vector<Open> _open;
    std::vector<DataPtr> _anchors;
};

// Reads only the first document of the stream. All nodes share the one string with the shown name.
DataPtr ParseStream(std::istream& stream, std::string shownName)
{
    const auto file = std::make_shared<const std::string>(std::move(shownName));
    if (!stream) {
        throw ContentError({file, 1}, "", "the file cannot be read");
    }
    try {
        TreeBuilder builder(file);
        YAML::Parser(stream).HandleNextDocument(builder);
        return builder.Root();
    } catch (const YAML::Exception& error) {
        // Only the parser's own exceptions are translated; a ContentError from the builder passes
        // through unchanged. The bare message is used because the location is already given.
        throw ContentError({file, error.mark.line + 1}, "", error.msg);
    }
}

} // namespace

std::string SourceLocation::ToString() const
{
    // A default location has no file, so the pointer is tested first.
    return fmt::format("{}:{}", file ? *file : "(no file)", line);
}

// Without a key its colon goes too: "a.yaml:1: the file cannot be read".
ContentError::ContentError(const SourceLocation& location, std::string_view key, std::string_view problem)
    : FatalError(fmt::format("{}: {}{}{}", location.ToString(), key, key.empty() ? "" : ": ", problem))
{
}

DataPtr Data::ParseFile(const std::filesystem::path& path, std::string shownName)
{
    std::ifstream stream(path);
    return ParseStream(stream, std::move(shownName));
}

DataPtr Data::Parse(const std::string& yaml, std::string shownName)
{
    std::istringstream stream(yaml);
    return ParseStream(stream, std::move(shownName));
}

DataPtr Data::Find(std::string_view key) const
{
    for (const Entry& entry : entries) {
        // Entries of a list have empty keys, so without the test of the kind an empty key would
        // match a list's first item.
        if (kind == Kind::Map && entry.key == key) {
            return entry.value;
        }
    }
    return nullptr;
}

} // namespace Engine
