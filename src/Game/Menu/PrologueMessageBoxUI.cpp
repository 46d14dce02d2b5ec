// A message box whose buttons each give a result.
#include "Game/Menu/PrologueMessageBoxUI.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Audio/Sounds.h"

namespace Quillmoor {
namespace {
// Passes the result bound to a clicked button to a callback, along with the box itself, so that
// the callback can call Hide. Awake connects the listed buttons, and Setup supplies the callback.
constexpr float HIDE_DURATION = 0.5f;
}

void PrologueMessageBoxUI::ButtonData::DeclareFields(Fields& fields)
{
    fields.Required("result", Result);
    fields("button", Button);
}

void PrologueMessageBoxUI::DeclareFields(Fields& fields)
{
    fields("buttons", _buttons);
    fields("content", _content);
    fields("blackScreen", _blackScreen);
    fields("raycaster", _raycaster);
}

void PrologueMessageBoxUI::Setup(Callback callback)
{
    _callback = std::move(callback);
    Object().SetActive(true);
}

Task<> PrologueMessageBoxUI::Hide()
{
    _raycaster->SetEnabled(false);
    Tweens::Scale(*_content, 0.0f, {HIDE_DURATION, Ease::InCubic});
    // Only the fade is awaited. The scaling lasts the same 0.5 s, so both have run their time when
    // the box is destroyed.
    co_await Tweens::Alpha(*_blackScreen, 0, {HIDE_DURATION});
    Object().Destroy();
}

void PrologueMessageBoxUI::Awake()
{
    for (const ButtonData& data : _buttons) {
        Listen(data.Button->Clicked(), [this, result = data.Result] { Answer(result); });
    }
}

void PrologueMessageBoxUI::Answer(Result result)
{
    PlayEffect(UISounds().Click);
    // Without a callback the click still sounds, but nobody is told.
    if (_callback) {
        _callback(*this, result);
    }
}

} // namespace Quillmoor
