// One choice of one setting, and the list of choices that the settings screen shows.
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Game/Common.h"

#include <string>
#include <vector>

namespace Quillmoor {

template <class T>
class SettingsOption {
public:
    SettingsOption() = default;
    SettingsOption(T value, std::string defaultName)
        : _value(std::move(value))
        , _defaultName(std::move(defaultName))
    {
    }

    void DeclareFields(Fields& fields)
    {
        fields.Required("value", _value);
        fields("defaultName", _defaultName);
        fields("localizedName", _localizedName);
    }

    const T& Value() const { return _value; }

    std::string Name() const
    {
        const std::string localized = _localizedName.IsEmpty() ? "" : _localizedName.Value();
        return localized.empty() ? _defaultName : localized;
    }

private:
    T _value{};
    // Uses localized Name first, if it's empty then uses Default Name
    std::string _defaultName;
    LocalizedString _localizedName;
};

template <class T>
class SettingsOptionsContainer {
public:
    SettingsOptionsContainer() = default;
    SettingsOptionsContainer(std::vector<SettingsOption<T>> options, int index)
        : Index(index)
        , _options(std::move(options))
    {
    }

    bool IsEmpty() const { return _options.empty(); }
    bool HasSelection() const { return Index >= 0 && Index < std::ssize(_options); }
    // Raises std::out_of_range without a selection.
    const T& SelectedValue() const { return _options.at(static_cast<std::size_t>(Index)).Value(); }

    std::vector<std::string> GetStringOptions() const
    {
        std::vector<std::string> names;
        names.reserve(_options.size());
        for (const SettingsOption<T>& option : _options) {
            names.push_back(option.Name());
        }
        return names;
    }

    int Index = -1; // -1: none is selected.

private:
    std::vector<SettingsOption<T>> _options;
};

} // namespace Quillmoor
