// The veil over the field that dialogues, sales and fades draw. Cards on top show above it.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Renderer;
}

namespace Quillmoor {

// Its fades are in black, or else in white.
class BlackScenarioTint : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void ShowDialogueTint();
    void Hide() { Object().SetActive(false); }

    Tween FadeIn(float duration, bool isBlackColor);
    // To opaque, from whatever colour it has now.
    Tween TransitTo(float duration, bool isBlackColor);
    Tween FadeOut(float duration, bool isBlackColor);

private:
    Tween Fade(Color from, Color to, float duration);

    Color _dialogueTintColor;
    Ref<Renderer> _renderer;
};

} // namespace Quillmoor
