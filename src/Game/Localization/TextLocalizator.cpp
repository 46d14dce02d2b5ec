// Keeps the text component beside it in the selected language.
#include "Game/Localization/TextLocalizator.h"

namespace Quillmoor {

// Pushes a string, a font and a font material into a Text component when one of them is set, when
// this component is enabled and when the locale changes while it is enabled. The setters store
// first and then refresh, so they also work on a disabled component.
void TextLocalizator::DeclareFields(Fields& fields)
{
    fields("localizedString", _localizedString);
    fields("localizedFontAsset", _localizedFontAsset);
    fields("localizedFontMaterial", _localizedFontMaterial);
}

Text& TextLocalizator::TextMesh()
{
    // Looked up at first need and then kept. The object must carry a Text, as the result is
    // dereferenced.
    if (!_textMeshInstances) {
        _textMeshInstances = Object().GetComponent<Text>();
    }
    return *_textMeshInstances;
}

void TextLocalizator::SetLocalizedString(LocalizedString string)
{
    _localizedString = std::move(string);
    RefreshString();
}

void TextLocalizator::SetLocalizedFontAsset(LocalizedFontAsset font)
{
    _localizedFontAsset = std::move(font);
    RefreshFont();
}

void TextLocalizator::SetLocalizedFontMaterial(LocalizedMaterial material)
{
    _localizedFontMaterial = std::move(material);
    RefreshFont();
}

void TextLocalizator::RefreshString()
{
    if (!_localizedString.IsEmpty()) {
        TextMesh().SetText(_localizedString.Value());
    }
}

void TextLocalizator::RefreshFont()
{
    if (!_localizedFontAsset.IsEmpty()) {
        TextMesh().SetFont(_localizedFontAsset.Load());
    }
    // The material goes on after the font, so it is the last thing set.
    if (!_localizedFontMaterial.IsEmpty()) {
        TextMesh().SetFontMaterial(&_localizedFontMaterial.Load());
    }
}

void TextLocalizator::Refresh()
{
    RefreshFont();
    RefreshString();
}

void TextLocalizator::RegisterUpdate()
{
    _localeSubscription = Localization::Current().SelectedLocaleChanged().Subscribe(
        [this](const Locale& locale) { LocaleChanged(locale); }, OwnScope());
    // The locale may have changed while the component was disabled and not listening.
    Refresh();
}

} // namespace Quillmoor
