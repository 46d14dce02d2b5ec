// The things under the pointer that can explain themselves, and what they ask of the display.
#pragma once

#include "Game/Cards/Configs/CardHintElement.h"
#include "Game/Common.h"

#include <span>

namespace Quillmoor {

class BaseCard;

using CardHintElements = std::span<const CardHintElement* const>;

class IPopupHintsDisplay {
public:
    virtual ~IPopupHintsDisplay() = default;

    // `size` is how far the explained thing reaches from `worldPos`; the panel opens beside it.
    virtual void ShowCardHint(const LocalizedString& title, const LocalizedString& description, CardHintElements hints,
                              Vec3 worldPos, Vec2 size) = 0;
};

// Sits beside a collider on the hint layers.
class IHint : public Component {
public:
    virtual void Apply(IPopupHintsDisplay& display) = 0;
};

// The name, description and hint lines of the card above it.
class FullCardHint : public IHint {
public:
    void Apply(IPopupHintsDisplay& display) override;
};

// A hint that is one text, without a title.
class TextHint : public IHint {
public:
    void Apply(IPopupHintsDisplay& display) override;

    virtual LocalizedString GetText() const = 0;
    Vec3 GetWorldPosition() const { return Object().Position(); }
};

class CardDescriptionHint : public TextHint {
public:
    void DeclareFields(Fields& fields) override;
    LocalizedString GetText() const override;

private:
    Ref<BaseCard> _card;
};

class LocalizedStringHint : public TextHint {
public:
    void DeclareFields(Fields& fields) override;
    LocalizedString GetText() const override { return _localizedString; }

private:
    LocalizedString _localizedString;
};

} // namespace Quillmoor
