// Fills the hint panel and puts it in its place.
#include "Game/Hints/CardPopupHintUI.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UserInterface.h"
#include "Game/Localization/TextLocalizator.h"

namespace Quillmoor {
namespace {

// Fills the hint panel with a title, a description and hint lines, then places it on the screen.
// Show first switches off each part without content and the separators that would border it, and
// only then rebuilds the layout, since the panel's extent depends on what is left. After that it
// sets the position, keeps the panel on the screen and lowers it out of the top strip as far as
// there is room below.
void ShowUnlessEmpty(TextLocalizator& localizator, const LocalizedString& text)
{
    localizator.Object().SetActive(!text.IsEmpty());
    localizator.SetLocalizedString(text);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive)
{
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(isActive);
    }
}

} // namespace

void CardPopupHintElementUI::DeclareFields(Fields& fields)
{
    fields("icon", _icon);
    fields("textLocalizator", _textLocalizator);
}

void CardPopupHintElementUI::Show(const CardHintElement& hint)
{
    Object().SetActive(true);
    _icon->SetSprite(hint.Icon);
    _textLocalizator->SetLocalizedString(hint.Text);
}

void CardPopupHintUI::HintElementData::DeclareFields(Fields& fields)
{
    fields("element", Element);
    fields.Optional("separator", Separator);
}

void CardPopupHintUI::DeclareFields(Fields& fields)
{
    fields("rectTransform", _rectTransform);
    fields("titleLocalizator", _titleLocalizator);
    fields("descriptionLocalizator", _descriptionLocalizator);
    fields("titleSeparationGroup", _titleSeparationGroup);
    fields("descriptionSeparationGroup", _descriptionSeparationGroup);
    fields("hintElements", _hintElements);
    fields("topStrip", _topStrip);
}

void CardPopupHintUI::Show(const LocalizedString& title, const LocalizedString& description, CardHintElements hints,
                           Vec2 screenPoint, Vec2 pivot)
{
    Object().SetActive(true);
    ShowUnlessEmpty(*_titleLocalizator, title);
    ShowUnlessEmpty(*_descriptionLocalizator, description);
    // A separator group shows only between two parts that are both present. With a title and hints
    // but no description, the title's group is on and the description's is off.
    SetAllActive(_titleSeparationGroup, !title.IsEmpty() && (!description.IsEmpty() || !hints.empty()));
    SetAllActive(_descriptionSeparationGroup, !description.IsEmpty() && !hints.empty());

    // Runs over the slots and not the hints, so that lines left from an earlier, longer hint are
    // hidden. With 4 slots and 2 hints, slots 0 and 1 are filled and 2 and 3 are hidden.
    for (std::size_t i = 0; i < _hintElements.size(); ++i) {
        const HintElementData& slot = _hintElements[i];
        const bool isUsed = i < hints.size();
        if (isUsed) {
            slot.Element->Show(*hints[i]);
        } else {
            slot.Element->Hide();
        }
        if (slot.Separator) {
            slot.Separator->SetActive(isUsed);
        }
    }

    _rectTransform->SetPivot(pivot);
    // Needs the new contents, and has to come before the steps below that measure the panel.
    _rectTransform->RebuildLayout();
    _rectTransform->Object().SetPosition({screenPoint, 0});
    // A long hint beside a card in the middle half of the screen could run over its edge.
    _rectTransform->KeepOnScreen();
    // Along the top lie the progress markers and a lesson's caption: the panel keeps below them where it fits.
    const Rect area = _rectTransform->ScreenRect();
    // The smaller of the overlap with the strip and the room below the panel. On a screen 1000
    // high with a strip of 0.1, the strip begins at 900: a panel from 300 to 950 drops by 50, but
    // one from 20 to 950 only by 20. A panel wholly below the strip gives a negative value and
    // stays where it is.
    const float drop = std::min(area.max.y - (1 - _topStrip) * UserInterface::Current().ScreenSize().y, area.min.y);
    if (drop > 0) {
        _rectTransform->Object().SetPosition(_rectTransform->Object().Position() - Vec3(0, drop, 0));
    }
}

} // namespace Quillmoor
