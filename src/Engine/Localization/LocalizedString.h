// A reference to a text that depends on the language. Content gives it as the key.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class FieldValue;

struct LocalizedString {
    std::string key{};
    // What stands for {0}, {1} and so on.
    std::vector<std::string> arguments{};

    bool IsEmpty() const { return key.empty(); }
    // The text in the selected language.
    std::string Value() const;

    bool operator==(const LocalizedString&) const = default;
};

void ReadField(const FieldValue& value, LocalizedString& field);

} // namespace Engine
