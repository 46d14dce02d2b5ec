// A reference to a definition that may differ by language.
// Content gives one name for all languages, or a map: {default: text/body, ru: text/cyrillic}.
#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Localization/Localization.h"

#include <map>

namespace Engine {

template <class T>
class LocalizedAsset {
public:
    LocalizedAsset() = default;
    explicit LocalizedAsset(const T& asset)
        : _default(&asset)
    {
    }

    bool IsEmpty() const { return _default == nullptr; }

    // The definition for the selected language. The reference must not be empty.
    const T& Load() const
    {
        const auto found = _byLanguage.find(Localization::Current().SelectedLocale().code);
        return found == _byLanguage.end() ? *_default : *found->second;
    }

    friend void ReadField(const FieldValue& value, LocalizedAsset& field)
    {
        if (value.IsScalar()) {
            ReadField(value, field._default);
            return;
        }
        Fields fields(value);
        fields("default", field._default);
        for (const Locale& locale : Localization::Current().AvailableLocales()) {
            if (const std::optional<FieldValue> asset = fields.Take(locale.code, false)) {
                ReadField(*asset, field._byLanguage[locale.code]);
            }
        }
        fields.RefuseUnknownKeys();
    }

private:
    const T* _default = nullptr;
    std::map<std::string, const T*> _byLanguage;
};

} // namespace Engine
