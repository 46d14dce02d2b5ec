// The circle that covers the screen before a scene change and reveals the next scene. One for the whole application.
#pragma once

#include "Engine/UI/RectTransform.h"
#include "Game/Common.h"

namespace Quillmoor {

// Each transition ends the one before it.
class SceneTransitionUI final : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // Covers the screen, and leaves it covered.
    Task<> Show();
    Task<> Hide();
    // Takes any cover away at once, for a scene that plays no reveal.
    void Clear();

private:
    void Awake() override;
    void Play(float from, float to, float startDelay, float endDelay);

    Ref<RectTransform> _cirle;
    float _delay = 0;
    float _duration = 0;
    Ease _ease = DEFAULT_EASE;
    bool _useUnscaledTime = false;

    Tween _tween;
};

} // namespace Quillmoor
