// The languages of the game.
#pragma once

#include "Engine/Assets/Asset.h"

#include <string>
#include <vector>

namespace Engine {

struct Locale {
    std::string code; // "de"
    std::string name; // In its own language: "Deutsch".

    void DeclareFields(Fields& fields);
    bool operator==(const Locale&) const = default;
};

// In the order that they are offered; the first serves where no other does.
struct LocaleList : Asset {
    static constexpr const char* CONTENT_NAME = "locale/locales";

    std::vector<Locale> locales;

    void DeclareFields(Fields& fields) override;
};

} // namespace Engine
