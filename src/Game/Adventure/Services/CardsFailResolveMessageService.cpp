// The texts of the refusals.
#include "Game/Adventure/Services/CardsFailResolveMessageService.h"

#include "Game/Hints/PopupHintsContainerUI.h"

#include <algorithm>

namespace Quillmoor {

// A refusal's result is looked up in a configured list, and its text, if there is one, goes to the
// popup hints. Results without an entry or with an empty text stay silent.
void CardsResolverHintsConfig::Data::DeclareFields(Fields& fields)
{
    fields.Required("result", Result);
    fields("string", String);
}

void CardsResolverHintsConfig::DeclareFields(Fields& fields)
{
    fields("data", _Data);
}

const LocalizedString* CardsResolverHintsConfig::GetHintFor(ResolveResult result) const
{
    const auto entry = std::ranges::find(_Data, result, &Data::Result);
    // The first match wins, so a later duplicate is not used. The pointer leads into the config's
    // own list and must not outlive it.
    return entry == _Data.end() ? nullptr : &entry->String;
}

CardsFailResolveMessageService::CardsFailResolveMessageService(const CardsResolverHintsConfig& resolverHintsConfig,
                                                               PopupHintsContainerUI& popupHintsContainer)
    : _resolverHintsConfig(resolverHintsConfig)
    , _popupHintsContainer(popupHintsContainer)
{
}

void CardsFailResolveMessageService::TryShowMessage(ResolveResult result)
{
    // Checked before the lookup, so an entry configured for either result would still not be
    // shown.
    if (result == ResolveResult::Ok || result == ResolveResult::Fail) {
        return;
    }
    if (const LocalizedString* text = _resolverHintsConfig.GetHintFor(result); text && !text->IsEmpty()) {
        _popupHintsContainer.ShowCardResolverHint(*text);
    }
}

} // namespace Quillmoor
