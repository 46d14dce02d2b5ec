// A reference to a text that depends on the language.
#include "Engine/Localization/LocalizedString.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Localization/Localization.h"

namespace Engine {

std::string LocalizedString::Value() const
{
    return Localization::Current().Translate(*this);
}

void ReadField(const FieldValue& value, LocalizedString& field)
{
    field = {value.Text()};
    if (!field.IsEmpty()) {
        Localization::Current().NoteUse(field.key, value.Get().location);
    }
}

} // namespace Engine
