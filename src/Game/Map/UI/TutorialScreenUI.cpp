// What a tutorial shows over its scene: a black screen, a line of text and the pointer.
#include "Game/Map/UI/TutorialScreenUI.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Image.h"
#include "Game/Localization/TextLocalizator.h"
#include "Game/Map/UI/TutorialPointerUI.h"

namespace Quillmoor {

// Holds the overlay that a tutorial controls through plain show and hide calls, with the pointer
// also open to subclasses through Pointer(). Fades run on after the call that started them has
// returned.
void TutorialScreenUI::DeclareFields(Fields& fields)
{
    fields("blackScreen", _blackScreen);
    fields("textMeshLocalizator", _textMeshLocalizator);
    fields("tutorialPointer", _tutorialPointer);
}

void TutorialScreenUI::ShowBlackScreen()
{
    _blackScreen->SetColor(Color::Grey(0));
}

void TutorialScreenUI::HideBlackScreen(float duration)
{
    // Fades from full opacity whatever the current alpha is; the image itself stays active.
    Tweens::Alpha(*_blackScreen, 1, 0, {duration, Ease::InOutCubic});
}

void TutorialScreenUI::ShowText(const LocalizedString& text)
{
    _textMeshLocalizator->Object().SetActive(true);
    _textMeshLocalizator->SetLocalizedString(text);
    // The label is activated, given its text and made opaque again, because an earlier fade has
    // left its alpha at 0.
    _textMeshLocalizator->TextMesh().SetAlpha(1);
}

void TutorialScreenUI::HideText(float duration)
{
    const auto hide = [this] { _textMeshLocalizator->Object().SetActive(false); };
    // Zero or a negative duration skips the tween and hides the text immediately.
    if (duration > 0) {
        Tweens::Alpha(_textMeshLocalizator->TextMesh(), 1, 0, {duration, Ease::InOutCubic}).OnComplete(hide);
    } else {
        hide();
    }
}

void TutorialScreenUI::ShowPointerClick(Vec3 worldPosition)
{
    // The world position is converted once, so the pointer does not follow the place if the camera
    // moves afterwards.
    _tutorialPointer->StartClickOn(Camera::Main().WorldToScreenPoint(worldPosition));
}

void TutorialScreenUI::HidePointer()
{
    _tutorialPointer->Hide();
}

} // namespace Quillmoor
