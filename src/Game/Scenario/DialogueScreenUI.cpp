// The speech box, and the overlay that shows it until the player has clicked through a line.
#include "Game/Scenario/DialogueScreenUI.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Text/Typewriter.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Widgets.h"
#include "Game/Localization/TextLocalizator.h"
#include "Game/TextEffects/TypewriterAudio.h"

namespace Quillmoor {

namespace {

// Above this share of the canvas's height, counted from its middle, the box hangs below the speaker.
constexpr float HANG_ABOVE = 0.3f;

// Unlike std::clamp it accepts a range that is too narrow, and then favours its start.
float KeepWithin(float value, float min, float max)
{
    return std::max(min, std::min(value, max));
}

} // namespace

void DialogueBoxUI::DeclareFields(Fields& fields)
{
    fields("textMeshLocalizator", _textMeshLocalizator);
    fields("typewriterAnimation", _typewriterAnimation);
    fields("typewriterAudio", _typewriterAudio);
    fields("canvasGroup", _canvasGroup);
    fields("bottomoArrow", _bottomoArrow);
    fields("upperArrow", _upperArrow);
    fields("canvas", _canvas);
    fields("arrowInsets", _arrowInsets);
    fields("hudCorners", _hudCorners);
    fields("wideWidth", _wideWidth);
    fields("narrowWidth", _narrowWidth);
}

Task<> DialogueBoxUI::Play(LocalizedString text, const DialogueVoiceConfig* voiceConfig, Vec2 position)
{
    const Ref<RectTransform> box = Object().GetComponent<RectTransform>();
    Object().SetActive(true);
    _canvasGroup->SetAlpha(0);
    _textMeshLocalizator->SetLocalizedString(std::move(text));
    // Lays the box out at its usual width, whatever the line before it took.
    box->SetMaxWidth(_usualWidth);
    _typewriterAudio->Setup(voiceConfig);
    _typewriterAnimation->Play();

    co_await NextFrame();
    const Vec2 point = _canvas->ScreenToLocal(position);
    const Placement placed = Place(*box, point);
    // A box standing over a speaker near the top takes fewer, longer lines, so as not to cover the progress there. A
    // box hanging beside a speaker takes shorter lines, so that the side of the screen does not push it over them. A
    // box of no set width is left as it is.
    float width = _usualWidth;
    if (_usualWidth > 0 && placed.hangs && _narrowWidth > 0) {
        width = std::clamp(placed.roomBeside, std::min(_narrowWidth, _usualWidth), _usualWidth);
    } else if (_usualWidth > 0 && !placed.hangs && placed.reachesTop) {
        width = std::max(_wideWidth, _usualWidth);
    }
    if (width != _usualWidth) {
        box->SetMaxWidth(width);
        Place(*box, point);
    }
    _canvasGroup->SetAlpha(1);
}

void DialogueBoxUI::Awake()
{
    _usualWidth = Object().GetComponent<RectTransform>()->MaxWidth();
}

bool DialogueBoxUI::IsPlaying() const
{
    return _typewriterAnimation->IsPlaying();
}

void DialogueBoxUI::CompletePlaying()
{
    _typewriterAnimation->Complete();
}

DialogueBoxUI::Placement DialogueBoxUI::Place(const RectTransform& box, Vec2 point)
{
    const Rect canvas = _canvas->LocalRect();
    const Rect area = box.LocalRect();
    const float height = area.Size().y;

    const bool hangs = point.y > HANG_ABOVE * canvas.Size().y;
    const float y = hangs ? point.y - height : std::min(point.y, canvas.max.y - height);
    // A box that rises into the top corners keeps clear of what lies there, as far as its arrow can still reach the
    // speaker; the screen's sides have the last word.
    const bool reachesTop = y + area.max.y > canvas.max.y - _hudCorners.z;
    const float left = canvas.min.x + (reachesTop ? _hudCorners.x : 0);
    const float right = canvas.max.x - (reachesTop ? _hudCorners.y : 0);
    float x = KeepWithin(point.x, left - area.min.x, right - area.max.x);
    x = KeepWithin(x, point.x - area.max.x + _arrowInsets.y, point.x - area.min.x - _arrowInsets.x);
    x = KeepWithin(x, canvas.min.x - area.min.x, canvas.max.x - area.max.x);
    Object().SetLocalPosition({x, y, 0});

    _upperArrow->SetActive(hangs);
    _bottomoArrow->SetActive(!hangs);
    // Where a side of the screen has pushed the box away, the arrow slides along it to stay with the speaker.
    SceneObject& arrow = hangs ? *_upperArrow : *_bottomoArrow;
    const float tip = KeepWithin(point.x - x, area.min.x + _arrowInsets.x, area.max.x - _arrowInsets.y);
    arrow.SetLocalPosition({tip, hangs ? area.max.y : area.min.y, 0});
    return {.hangs = hangs, .reachesTop = reachesTop, .roomBeside = right - point.x + _arrowInsets.x};
}

void DialogueScreenUI::DeclareFields(Fields& fields)
{
    fields("dialogueBoxUI", _dialogueBoxUI);
    fields("skip", _skip);
}

Task<> DialogueScreenUI::Show(LocalizedString text, const DialogueVoiceConfig* voiceConfig, Vec3 worldPosition)
{
    _skip->Object().SetActive(true);
    co_await _dialogueBoxUI->Play(std::move(text), voiceConfig, Camera::Main().WorldToScreenPoint(worldPosition));

    co_await _skip->Clicked().Next();
    if (_dialogueBoxUI->IsPlaying()) {
        _dialogueBoxUI->CompletePlaying();
        co_await _skip->Clicked().Next();
    }

    _dialogueBoxUI->Hide();
    _skip->Object().SetActive(false);
}

} // namespace Quillmoor
