// What the map scripts show over the map: a black screen, a line of text and the tutorial pointer.
#include "Game/Map/UI/MapTutorialScreenUI.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Image.h"
#include "Game/Localization/TextLocalizator.h"
#include "Game/Map/UI/TutorialPointerUI.h"

namespace Quillmoor {

// Drives three scene objects for the map's scripts: an image that blacks out the view, a text
// label and the pointer. The fades are started and not awaited, so each call returns at once.
void MapTutorialScreenUI::DeclareFields(Fields& fields)
{
    fields("blackScreen", _blackScreen);
    fields("textMeshLocalizator", _textMeshLocalizator);
    fields("tutorialPointer", _tutorialPointer);
}

void MapTutorialScreenUI::ShowBlackScreen()
{
    _blackScreen->SetColor(Color::Grey(0));
}

void MapTutorialScreenUI::HideBlackScreen(float duration)
{
    // Starts from full opacity whatever the current alpha is, and leaves the image active but
    // transparent.
    Tweens::Alpha(*_blackScreen, 1, 0, {duration, Ease::InOutCubic});
}

void MapTutorialScreenUI::ShowText(const LocalizedString& text)
{
    _textMeshLocalizator->Object().SetActive(true);
    _textMeshLocalizator->SetLocalizedString(text);
    // A faded HideText leaves the alpha at 0, so without this line the text would come back
    // invisible.
    _textMeshLocalizator->TextMesh().SetAlpha(1);
}

void MapTutorialScreenUI::HideText(float duration)
{
    const auto hide = [this] { _textMeshLocalizator->Object().SetActive(false); };
    // A duration of zero or less hides the text at once, without a tween.
    if (duration > 0) {
        Tweens::Alpha(_textMeshLocalizator->TextMesh(), 1, 0, {duration, Ease::InOutCubic}).OnComplete(hide);
    } else {
        hide();
    }
}

void MapTutorialScreenUI::ShowPointerClick(Vec3 worldPosition)
{
    _tutorialPointer->StartClickOn(Camera::Main().WorldToScreenPoint(worldPosition));
}

void MapTutorialScreenUI::HidePointer()
{
    _tutorialPointer->Hide();
}

} // namespace Quillmoor
