// The languages of the game.
#include "Engine/Localization/Locale.h"

#include "Engine/Assets/Fields.h"

namespace Engine {

// Reads the languages from content; code and name are required, and an empty list is reported,
// because Localization falls back to the first entry.
void Locale::DeclareFields(Fields& fields)
{
    fields.Required("code", code);
    fields.Required("name", name);
}

void LocaleList::DeclareFields(Fields& fields)
{
    fields("locales", locales);
    if (locales.empty()) {
        fields.Fail("locales", "there must be at least one language");
    }
}

} // namespace Engine
