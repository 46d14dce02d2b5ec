// The selected language and its texts. One of the engine's services.
#pragma once

#include "Engine/Events/Stream.h"
#include "Engine/Localization/Catalogue.h"
#include "Engine/Localization/Locale.h"
#include "Engine/Localization/LocalizedString.h"

#include <functional>
#include <map>

namespace Engine {

class Content;
class IDevice;

class Localization {
public:
    // Gives one of the available locales, or none.
    using StartupSelector = std::function<const Locale*()>;

    Localization(std::filesystem::path catalogueFolder, Content& content, const IDevice& device);

    static Localization& Current();

    // Completes once the starting language's texts have been read.
    Task<> Initialization();

    const std::vector<Locale>& AvailableLocales() const { return _locales; }
    const Locale* FindLocale(std::string_view code) const;
    // In the order in which to ask them.
    const std::vector<StartupSelector>& StartupSelectors() const { return _startupSelectors; }

    const Locale& SelectedLocale() const { return *_selected; }
    // Raises std::invalid_argument for a locale that is not available.
    void SetSelectedLocale(const Locale& locale);
    const Stream<Locale>& SelectedLocaleChanged() const { return _selectedLocaleChanged; }

    // An unknown key stands for itself, with a warning.
    std::string Translate(const LocalizedString& string);

    // Content reports each key as it is read.
    void NoteUse(const std::string& key, const SourceLocation& location) { _uses.try_emplace(key, location); }
    // With all content loaded: a line for each key that no table has, and for each that no content uses.
    std::vector<std::string> CheckKeys() const;

private:
    const Catalogue& SelectedCatalogue();

    std::filesystem::path _catalogueFolder;
    const std::vector<Locale>& _locales;
    std::vector<StartupSelector> _startupSelectors;
    const Locale* _selected;
    Subject<Locale> _selectedLocaleChanged;
    std::map<std::string, Catalogue> _catalogues;
    std::map<std::string, SourceLocation> _uses;
};

} // namespace Engine
