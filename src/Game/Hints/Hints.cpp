// What each kind of hint hands to the display.
#include "Game/Hints/Hints.h"

#include "Engine/Physics/BoxCollider.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/BaseCard.h"

namespace Quillmoor {
namespace {

// Turns a hint on a scene object into one call to the display, with its texts, its world position
// and half the size of its collider. FullCardHint reads the config of the card above it, while
// TextHint sends the text from its subclass's GetText as the description. A full hint that lacks
// card, config or collider, or a text hint whose text is empty, makes no call.
Vec2 HalfSize(const BoxCollider& area)
{
    return Vec2(area.WorldBounds().size) / 2.0f;
}

} // namespace

void FullCardHint::Apply(IPopupHintsDisplay& display)
{
    const BaseCard* card = Object().GetComponentInParent<BaseCard>();
    const BoxCollider* area = Object().GetComponent<BoxCollider>();
    if (!card || !card->Config() || !area) {
        return;
    }
    const BaseCardConfig& config = *card->Config();
    display.ShowCardHint(config.CardName, config.CardDescription, config.Hints, Object().Position(), HalfSize(*area));
}

void TextHint::Apply(IPopupHintsDisplay& display)
{
    if (const LocalizedString text = GetText(); !text.IsEmpty()) {
        const BoxCollider* area = Object().GetComponent<BoxCollider>();
        // Without a collider the size is zero, so the panel opens right at the object's position.
        display.ShowCardHint({}, text, {}, GetWorldPosition(), area ? HalfSize(*area) : Vec2(0));
    }
}

void CardDescriptionHint::DeclareFields(Fields& fields)
{
    fields("card", _card);
}

LocalizedString CardDescriptionHint::GetText() const
{
    // A missing card or config gives an empty text, for which Apply shows nothing.
    return _card && _card->Config() ? _card->Config()->CardDescription : LocalizedString();
}

void LocalizedStringHint::DeclareFields(Fields& fields)
{
    fields.Required("localizedString", _localizedString);
}

} // namespace Quillmoor
