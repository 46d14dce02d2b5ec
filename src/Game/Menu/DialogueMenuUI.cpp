// The main menu's yes-or-no box.
#include "Game/Menu/DialogueMenuUI.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Audio/Sounds.h"

namespace Quillmoor {
namespace {
// Asks a question over a darkened screen and gives the answer to a callback once. Show stores the
// callback, sets _awaitsAnswer and grows the box; a button goes through Answer to Hide, which
// shrinks it and calls back when the animation completes. Opening and closing share _animation,
// and each stops the other.
constexpr float GROW_DURATION = 0.4f;
constexpr float FADE_DURATION = 0.25f;
} // namespace

void DialogueMenuUI::DeclareFields(Fields& fields)
{
    fields("blackscreen", _blackscreen);
    fields("content", _content);
    fields("okButton", _okButton);
    fields("cancelButton", _cancelButton);
    fields("blackScreenAlpha", _blackScreenAlpha);
}

void DialogueMenuUI::Show(std::function<void(bool)> callback)
{
    _callback = std::move(callback);
    _awaitsAnswer = true;
    Object().SetActive(true);
    _blackscreen->SetColor(Color::Grey(0, 0));
    _content->SetLocalScale(0);

    _animation.Stop();
    _animation = Sequence::Create(*this)
                     .Group(Tweens::Scale(*_content, 1.0f, {GROW_DURATION, Ease::OutBounce}))
                     .Group(Tweens::Alpha(*_blackscreen, _blackScreenAlpha, {FADE_DURATION}));
}

void DialogueMenuUI::Hide(bool isAccepted)
{
    // Reads and clears the flag in one step, so a second answer during the 0.25 s closing neither
    // restarts it nor changes the result.
    if (!std::exchange(_awaitsAnswer, false)) {
        return;
    }
    _animation.Stop();
    _animation = Sequence::Create(*this)
                     .Group(Tweens::Scale(*_content, 0.0f, {FADE_DURATION}))
                     .Group(Tweens::Alpha(*_blackscreen, 0, {FADE_DURATION}))
                     .OnComplete([this, isAccepted] {
                         // Comes before the callback, so that a callback which calls Show again
                         // does not find its box switched off afterwards.
                         Object().SetActive(false);
                         // The callback leaves the field before it runs, so it may store a new one
                         // through Show without destroying itself.
                         std::exchange(_callback, nullptr)(isAccepted);
                     });
}

void DialogueMenuUI::Awake()
{
    Listen(_okButton->Clicked(), [this] { Answer(true); });
    Listen(_cancelButton->Clicked(), [this] { Answer(false); });
}

void DialogueMenuUI::Answer(bool isAccepted)
{
    if (_awaitsAnswer) {
        PlayEffect(UISounds().Click);
        Hide(isAccepted);
    }
}

} // namespace Quillmoor
