// Splits a marked-up string into its characters and the look that the tags give each of them.
#include "Engine/Text/RichText.h"

#include <boost/locale/encoding_utf.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Engine {
namespace {

// Walks the markup from left to right and takes either one tag or one stretch of plain text at
// each step. Tags change the parser's state, which is two depth counters and a stack of colors,
// and plain text becomes characters that copy this state as they are appended. Other tag names
// become ranges of character indices, which carry STILL_OPEN as their end until a closing tag or
// the end of the markup settles it.
constexpr std::size_t STILL_OPEN = std::string::npos;
constexpr std::string_view COLOR_TAG = "color=#";

std::optional<Color> ParseHexColor(std::string_view digits)
{
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // The parse must reach the last digit, so "12345g" is refused although its first five digits
    // are a number.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits carry no alpha: ff8000 becomes ff8000ff, which is opaque, and both forms then
    // share the same shifts.
    if (digits.size() == 6) {
        value = value << 8 | 0xff;
    }
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool IsTagName(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

class Parser {
public:
    RichText Parse(std::string_view markup)
    {
        while (!markup.empty()) {
            const std::size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1 so that a "<" which opened no tag is taken as text; from 0
            // the piece would be empty and the loop would never advance. "a < b" gives "a " and
            // then "< b".
            const std::string_view plain = markup.substr(0, markup.find('<', 1));
            Append(plain);
            markup.remove_prefix(plain.size());
        }
        // STILL_OPEN is the largest index there is, so the minimum replaces it with the text's
        // length and leaves closed ranges alone.
        for (TaggedRange& range : _result.customTags) {
            range.end = std::min(range.end, _result.characters.size());
        }
        return std::move(_result);
    }

private:
    void Append(std::string_view plain)
    {
        const std::optional<Color> color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        for (const char32_t code : boost::locale::conv::utf_to_utf<char32_t>(plain.begin(), plain.end())) {
            _result.characters.push_back({code, _boldDepth > 0, _italicDepth > 0, color});
        }
    }

    bool ApplyTag(std::string_view tag)
    {
        if (tag.starts_with(COLOR_TAG)) {
            const std::optional<Color> color = ParseHexColor(tag.substr(COLOR_TAG.size()));
            if (color) {
                _colors.push_back(*color);
            }
            // A color that does not parse leaves the whole tag standing as ordinary text.
            return color.has_value();
        }

        const bool closes = tag.starts_with('/');
        const std::string_view name = tag.substr(closes ? 1 : 0);
        if (!IsTagName(name)) {
            return false;
        }
        if (closes) {
            Close(name);
        } else {
            Open(name);
        }
        return true;
    }

    void Open(std::string_view name)
    {
        if (name == "b") {
            ++_boldDepth;
        } else if (name == "i") {
            ++_italicDepth;
        } else {
            _result.customTags.push_back({std::string(name), _result.characters.size(), STILL_OPEN});
        }
    }

    void Close(std::string_view name)
    {
        // The depths stop at zero, so a stray closing tag does not swallow the next opening one.
        if (name == "b") {
            _boldDepth = std::max(_boldDepth - 1, 0);
        } else if (name == "i") {
            _italicDepth = std::max(_italicDepth - 1, 0);
        } else if (name == "color" && !_colors.empty()) {
            _colors.pop_back();
        } else {
            // Searching from the back closes the innermost open range of that name. A closing tag
            // without a partner is dropped from the text and changes nothing.
            const auto isOpen = [name](const TaggedRange& tag) { return tag.tag == name && tag.end == STILL_OPEN; };
            const auto range = std::find_if(_result.customTags.rbegin(), _result.customTags.rend(), isOpen);
            if (range != _result.customTags.rend()) {
                range->end = _result.characters.size();
            }
        }
    }

    RichText _result;
    int _boldDepth = 0;
    int _italicDepth = 0;
    std::vector<Color> _colors;
};

} // namespace

RichText ParseRichText(std::string_view markup)
{
    return Parser().Parse(markup);
}

bool IsWhitespace(char32_t code)
{
    return code == U' ' || code == U'\n' || code == U'\t' || code == U'\u00a0';
}

} // namespace Engine
