// Keeps the text component beside it in the selected language.
#pragma once

#include "Engine/Localization/LocalizedAsset.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Text/Text.h"
#include "Game/Common.h"

namespace Quillmoor {

using LocalizedFontAsset = LocalizedAsset<Font>;
using LocalizedMaterial = LocalizedAsset<FontMaterial>;

// An empty reference leaves its part of the text component alone.
class TextLocalizator : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Text& TextMesh();

    // After changing its arguments, call RefreshString.
    LocalizedString& GetLocalizedString() { return _localizedString; }
    void SetLocalizedString(LocalizedString string);
    const LocalizedFontAsset& GetLocalizedFontAsset() const { return _localizedFontAsset; }
    void SetLocalizedFontAsset(LocalizedFontAsset font);
    const LocalizedMaterial& LocalizedFontMaterial() const { return _localizedFontMaterial; }
    void SetLocalizedFontMaterial(LocalizedMaterial material);

    void RefreshString();
    void RefreshFont();
    void Refresh();

    void RegisterUpdate();
    void UnregisterUpdate() { _localeSubscription.Dispose(); }
    void LocaleChanged(const Locale&) { Refresh(); }

private:
    void OnEnable() override { RegisterUpdate(); }
    void OnDisable() override { UnregisterUpdate(); }

    LocalizedString _localizedString;
    LocalizedFontAsset _localizedFontAsset;
    LocalizedMaterial _localizedFontMaterial;
    Ref<Text> _textMeshInstances;
    Subscription _localeSubscription;
};

} // namespace Quillmoor
