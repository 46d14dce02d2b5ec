// The selected language and its texts.
#include "Engine/Localization/Localization.h"

#include "Engine/Assets/Content.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

// In one pass, so that an argument which looks like a placeholder stays as it is.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    while (!pattern.empty()) {
        const bool isBraced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        // A character below '0' gives a negative number, which the cast turns into a huge index.
        // So "{x}", or "{1}" with a single argument, fails the range check and is copied as plain
        // text. Only {0} to {9} fit the three-character form.
        const std::size_t index = isBraced ? static_cast<std::size_t>(pattern[1] - '0') : arguments.size();
        if (index < arguments.size()) {
            text += arguments[index];
            pattern.remove_prefix(3);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

} // namespace

// The order of the members matters: the first selector runs while _selected is being initialized,
// and its FindLocale already reads _locales. Both the loaded list and the device are kept by
// reference, so they must outlive this object.
Localization::Localization(std::filesystem::path catalogueFolder, Content& content, const IDevice& device)
    : _catalogueFolder(std::move(catalogueFolder))
    , _locales(content.Load<LocaleList>(LocaleList::CONTENT_NAME).locales)
    , _startupSelectors{[this, &device] { return FindLocale(device.SystemLanguage()); }}
    , _selected(_startupSelectors.front()())
{
    if (!_selected) {
        _selected = &_locales.front();
    }
}

Localization& Localization::Current()
{
    return World::Current().Services().Resolve<Localization>();
}

Task<> Localization::Initialization()
{
    // Called only to fill the cache, so that the first Translate need not wait for files.
    SelectedCatalogue();
    co_return;
}

const Locale* Localization::FindLocale(std::string_view code) const
{
    const auto found = std::ranges::find(_locales, code, &Locale::code);
    return found == _locales.end() ? nullptr : &*found;
}

void Localization::SetSelectedLocale(const Locale& locale)
{
    // _selected must point into _locales, not at the caller's object, which may be gone sooner.
    // Hence the search by code.
    const Locale* available = FindLocale(locale.code);
    if (!available) {
        throw std::invalid_argument("There is no locale " + locale.code);
    }
    // Selecting the current language again fires nothing. The new one is in place before the
    // event, so a listener that translates gets the new texts.
    if (std::exchange(_selected, available) != available) {
        _selectedLocaleChanged.Fire(*available);
    }
}

std::string Localization::Translate(const LocalizedString& string)
{
    if (string.IsEmpty()) {
        return {};
    }
    const char* pattern = SelectedCatalogue().Find(string.key);
    if (!pattern) {
        Log::Warning("There is no text {} in {}", string.key, _selected->code);
        return string.key;
    }
    return FillPlaceholders(pattern, string.arguments);
}

std::vector<std::string> Localization::CheckKeys() const
{
    const std::vector<std::string> keys = Catalogue::Keys(_catalogueFolder);
    std::vector<std::string> problems;
    for (const auto& [key, location] : _uses) {
        // Relies on Catalogue::Keys returning its keys sorted.
        if (!std::ranges::binary_search(keys, key)) {
            problems.push_back(fmt::format("{}: {}: there is no such text", location.ToString(), key));
        }
    }
    for (const std::string& key : keys) {
        if (!_uses.contains(key)) {
            // An unused key has no place in content to point to, so the line names the first
            // language's table: with "de" first, "menu.start" is reported under locale/de/menu.po.
            problems.push_back(fmt::format("locale/{}/{}.po: {}: nothing uses this text", _locales.front().code,
                                           key.substr(0, key.find('.')), key));
        }
    }
    return problems;
}

const Catalogue& Localization::SelectedCatalogue()
{
    // The catalogue is built only if its code is not in the map yet, so going back to an earlier
    // language reads nothing again. Map entries do not move, so references to other catalogues
    // stay valid.
    return _catalogues.try_emplace(_selected->code, _catalogueFolder, _selected->code).first->second;
}

} // namespace Engine
