// The stage's hint display: the panel beside a card, and the text that says why a move was refused.
#pragma once

#include "Game/Hints/Hints.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Quillmoor {

class CardPopupHintUI;
class TextLocalizator;

// Fades out by itself.
class PopupCardResolveHintUI : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void Show(const LocalizedString& text);

private:
    void Awake() override;

    Ref<TextLocalizator> _textMeshLocalizator;
    Ref<CanvasGroup> _canvasGroup;
    float _fadeDelay = 0;
    float _fadeDuration = 0;
    Tween _animation;
};

class PopupHintsContainerUI : public Component, public IPopupHintsDisplay {
public:
    void DeclareFields(Fields& fields) override;

    void ShowCardHint(const LocalizedString& title, const LocalizedString& description, CardHintElements hints,
                      Vec3 worldPos, Vec2 size) override;
    void HideCardHint();
    void ShowCardResolverHint(const LocalizedString& text) { _cardResolverHint->Show(text); }

private:
    Ref<CardPopupHintUI> _cardHint;
    Ref<PopupCardResolveHintUI> _cardResolverHint;
};

} // namespace Quillmoor
