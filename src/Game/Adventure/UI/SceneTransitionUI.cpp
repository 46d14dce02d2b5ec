// The circle that covers the screen before a scene change and reveals the next scene.
#include "Game/Adventure/UI/SceneTransitionUI.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Game/Audio/Sounds.h"

namespace Quillmoor {
namespace {
// Keeps the circle's soft rim off the screen's corners.
constexpr float RIM_ALLOWANCE = 1.03f;
} // namespace

void SceneTransitionUI::DeclareFields(Fields& fields)
{
    fields("cirle", _cirle);
    fields("delay", _delay);
    fields("duration", _duration);
    fields("ease", _ease);
    fields("useUnscaledTime", _useUnscaledTime);
}

Task<> SceneTransitionUI::Show()
{
    PlayEffect(GameSounds().TransitionEnter);
    // The delay comes after the growth here, so the screen stays covered for a while before the
    // transition counts as done.
    Play(0, 1, 0, _delay);
    return _tween;
}

Task<> SceneTransitionUI::Hide()
{
    PlayEffect(GameSounds().TransitionExit);
    // The reverse of Show: the delay comes first, with the screen still covered, and then the
    // circle shrinks to nothing.
    Play(1, 0, _delay, 0);
    return _tween.OnComplete([this] { Object().SetActive(false); });
}

void SceneTransitionUI::Clear()
{
    _tween.Stop();
    Object().SetActive(false);
}

void SceneTransitionUI::Awake()
{
    // The same object covers one scene and reveals the next, so it has to outlast the load between
    // them.
    Object().SurviveSceneLoads();
    Clear();
}

void SceneTransitionUI::Play(float from, float to, float startDelay, float endDelay)
{
    // Two tweens on one circle would both drive its scale, so the earlier one goes first.
    _tween.Stop();
    Object().SetActive(true);
    // A circle reaches the corners only if it is as wide as the diagonal: an area of 800 by 600
    // has a diagonal of 1000, which the allowance makes 1030.
    const float diagonal = glm::length(Object().GetComponent<Canvas>()->Area().Size());
    _cirle->SetSizeDelta(Vec2(diagonal * RIM_ALLOWANCE));
    // Set at once, because the tween may first wait out a start delay.
    _cirle->Object().SetLocalScale(from);
    _tween = Tweens::Scale(*_cirle, from, to,
                           {.duration = _duration,
                            .ease = _ease,
                            .startDelay = startDelay,
                            .endDelay = endDelay,
                            .useUnscaledTime = _useUnscaledTime});
}

} // namespace Quillmoor
