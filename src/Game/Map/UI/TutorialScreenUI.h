// What a tutorial shows over its scene: a black screen, a line of text and the pointer.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Image;
struct LocalizedString;
} // namespace Engine

namespace Quillmoor {

class TextLocalizator;
class TutorialPointerUI;

class TutorialScreenUI : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void ShowBlackScreen();
    void HideBlackScreen(float duration);

    // Does not cancel a running HideText.
    void ShowText(const LocalizedString& text);
    void HideText(float duration);

    void ShowPointerClick(Vec3 worldPosition);
    void HidePointer();

protected:
    TutorialPointerUI& Pointer() const { return *_tutorialPointer; }

private:
    Ref<Image> _blackScreen;
    Ref<TextLocalizator> _textMeshLocalizator;
    Ref<TutorialPointerUI> _tutorialPointer;
};

} // namespace Quillmoor
