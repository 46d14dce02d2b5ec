// Splits a marked-up string into its characters and the look that the tags give each of them.
#pragma once

#include "Engine/Core/Math.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RichCharacter {
    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

// The characters from `begin` up to `end` stand inside a tag that the parser leaves to a text effect.
struct TaggedRange {
    std::string tag;
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<TaggedRange> customTags;
};

// Knows <b>, <i> and <color=#rrggbb>; any other lower-case word in angle brackets is a custom tag.
// A tag that is never closed lasts to the end, and a "<" that opens no tag is an ordinary character.
RichText ParseRichText(std::string_view markup);

bool IsWhitespace(char32_t code);

} // namespace Engine
