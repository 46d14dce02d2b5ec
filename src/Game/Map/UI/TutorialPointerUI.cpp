// The tutorials' paw, which taps on a place or drags from one place to another.
#include "Game/Map/UI/TutorialPointerUI.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"

namespace Quillmoor {

namespace {

// Moves one image about the screen and swaps its sprites to act out taps or drags. Both kinds of
// start go through ShowAt, which places the image and fades it in; the tap loop begins at once,
// the drag loop only when the fade-in completes. Taps run as a coroutine that watches a
// cancellation token, drags as an endless sequence, and Stop ends both after Hide's fade-out.
constexpr float GRAB_DELAY = 0.5f;
constexpr float DRAG_DURATION = 1;
constexpr float RELEASE_DELAY = 0.5f;
constexpr float DRAG_PAUSE = 1;

} // namespace

void TutorialPointerUI::DeclareFields(Fields& fields)
{
    fields("pointer", _pointer);
    fields("default", _default);
    fields("clicked", _clicked);
    fields("dragged", _dragged);
    fields("fadeInDuration", _fadeInDuration);
    fields("fadeOutDuration", _fadeOutDuration);
    fields("clickedBeforeDelay", _clickedBeforeDelay);
    fields("clickedAfterDelay", _clickedAfterDelay);
}

void TutorialPointerUI::StartClickOn(Vec2 screenPos)
{
    ShowAt(screenPos);
    RunTapLoop(_tapLoops.Token()).Forget();
}

void TutorialPointerUI::StartDragging(Vec2 from, Vec2 to)
{
    ShowAt(from);
    _fadeIn.OnComplete([this, from, to] { RunDragLoop({from, 0}, {to, 0}); });
}

void TutorialPointerUI::Hide()
{
    Tweens::Alpha(*_pointer, 1, 0, {_fadeOutDuration}).OnComplete([this] { Stop(); });
}

void TutorialPointerUI::ShowAt(Vec2 screenPos)
{
    Object().SetActive(true);
    _pointer->Object().SetPosition({screenPos, 0});
    _pointer->SetSprite(_default);
    _pointer->SetAlpha(0);
    // Stopping the old fade-in also drops a drag loop that was waiting for it, as when
    // StartClickOn follows StartDragging before the paw is fully visible.
    _fadeIn.Stop();
    _fadeIn = Tweens::Alpha(*_pointer, 0, 1, {_fadeInDuration});
}

Task<> TutorialPointerUI::RunTapLoop(CancellationToken stop)
{
    // The token is checked only between delays. A cancel during a delay takes effect when that
    // delay ends, before another sprite is set.
    for (bool isClicked = false; !stop.IsCancelled(); isClicked = !isClicked) {
        _pointer->SetSprite(isClicked ? _clicked : _default);
        co_await Delay(isClicked ? _clickedAfterDelay : _clickedBeforeDelay);
    }
}

void TutorialPointerUI::RunDragLoop(Vec3 from, Vec3 to)
{
    // An endless loop that lost its handle could never be stopped.
    _dragSequence.Stop();
    // One cycle takes 0.5 + 1 + 0.5 + 1 = 3 seconds. The first callback puts the paw back at the
    // start, since the cycle before left it at the end.
    _dragSequence = Sequence::Create(*this, {.cycles = ENDLESS})
                        .ChainCallback([this, from] { _pointer->Object().SetPosition(from); })
                        .ChainDelay(GRAB_DELAY)
                        .ChainCallback([this] { _pointer->SetSprite(_dragged); })
                        .Chain(Tweens::Position(*_pointer, from, to, {DRAG_DURATION, Ease::InOutSine}))
                        .ChainDelay(RELEASE_DELAY)
                        .ChainCallback([this] { _pointer->SetSprite(_default); })
                        .ChainDelay(DRAG_PAUSE);
}

void TutorialPointerUI::Stop()
{
    // Left to finish, the fade-in would start a drag loop on the hidden paw.
    _fadeIn.Stop();
    // A fresh source takes the place of the cancelled one, so that a later StartClickOn gets a
    // token that still lets its loop run.
    std::exchange(_tapLoops, {}).Cancel();
    _dragSequence.Complete();
    Object().SetActive(false);
}

} // namespace Quillmoor
