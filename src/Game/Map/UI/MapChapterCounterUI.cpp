// The label with the chapter's numeral, and the announcement of a new chapter that flies into it.
#include "Game/Map/UI/MapChapterCounterUI.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Game/Core/SessionService.h"
#include "Game/Localization/TextLocalizator.h"
#include "Game/Utils/RomanNumeralConverter.h"
#include "Game/Utils/SaturatingMath.h"

namespace Quillmoor {

namespace {

// Shows the current chapter as a Roman numeral in a small label, and announces a new one in a big
// label that shrinks into the small one's place. Both labels take their number from the session
// through ShowChapterOn.
constexpr float ANNOUNCEMENT_DURATION = 1;
constexpr float FLIGHT_DURATION = 0.5f;

} // namespace

void MapChapterCounterUI::DeclareFields(Fields& fields)
{
    fields("textLocalizator", _textLocalizator);
    fields("bigChapter", _bigChapter);
    fields("bigTextLocalizator", _bigTextLocalizator);
    fields("lines", _lines);
}

Task<> MapChapterCounterUI::PlayNewChapterAnimation()
{
    _bigChapter->SetActive(true);
    _textLocalizator->Object().SetActive(false);
    ShowChapterOn(*_bigTextLocalizator);
    co_await Delay(ANNOUNCEMENT_DURATION);

    // The layout of the big label is remembered before the flight and put back after it, so the
    // next announcement starts from the same place and size.
    Text& big = _bigTextLocalizator->TextMesh();
    const Vec3 position = big.Object().LocalPosition();
    const float fontSize = big.FontSize();
    Tweens::Alpha(*_lines, 0, {FLIGHT_DURATION});
    Tweens::Position(big, _textLocalizator->Object().Position(), {FLIGHT_DURATION, Ease::InSine});
    // Only this tween is awaited. The other two have the same duration, and a longer one would
    // still be running when the values are reset below.
    co_await Tweens::FontSize(big, _textLocalizator->TextMesh().FontSize(), {FLIGHT_DURATION});

    _lines->SetAlpha(1);
    big.Object().SetLocalPosition(position);
    big.SetFontSize(fontSize);
    _bigChapter->SetActive(false);
    _textLocalizator->Object().SetActive(true);
    ShowChapterOn(*_textLocalizator);
}

void MapChapterCounterUI::ShowChapterOn(TextLocalizator& label) const
{
    // The location index counts from 0 and the numeral from 1, so index 3 gives 4, shown as IV.
    // The saturating sum keeps the largest index from overflowing.
    label.GetLocalizedString().arguments = {
        RomanNumeralConverter::ToRoman(SaturatingAdd(_session->SessionNavigator().LocationIndex(), 1))};
    label.Refresh();
}

} // namespace Quillmoor
