// The speech box, and the overlay that shows it until the player has clicked through a line.
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Game/Common.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Typewriter;
} // namespace Engine

namespace Quillmoor {

class DialogueVoiceConfig;
class TextLocalizator;
class TypewriterAudio;

// Its pivot lies on its bottom edge, and each arrow's at the arrow's tip.
class DialogueBoxUI : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // Ends when the box stands at the screen point, with the text still being revealed.
    Task<> Play(LocalizedString text, const DialogueVoiceConfig* voiceConfig, Vec2 position);
    bool IsPlaying() const;
    void CompletePlaying();
    void Hide() { Object().SetActive(false); }

private:
    struct Placement {
        bool hangs = false;
        // Into the top of the screen, where the scrolls, the progress and the pause button are.
        bool reachesTop = false;
        // The width that the box could have without reaching over the speaker, on its right.
        float roomBeside = 0;
    };

    void Awake() override;
    Placement Place(const RectTransform& box, Vec2 point);

    Ref<TextLocalizator> _textMeshLocalizator;
    Ref<Typewriter> _typewriterAnimation;
    Ref<TypewriterAudio> _typewriterAudio;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _bottomoArrow;
    Ref<SceneObject> _upperArrow;
    Ref<RectTransform> _canvas;
    Vec2 _arrowInsets{0}; // How near an arrow's tip may come to the box's left and right sides.
    Vec3 _hudCorners{0};  // The widths of the top corners that the scrolls and the pause button take, and their height.
    float _wideWidth = 0; // The widest the box grows where its usual width would raise it into the top of the screen.
    float _narrowWidth = 0; // The narrowest it becomes to hang beside a speaker near the right side of the screen.
    float _usualWidth = 0;  // The most that the content gives the box, to which each line comes back; 0 is no limit.
};

class DialogueScreenUI : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // A click during the reveal shows the whole text; a click on the whole text closes the box.
    Task<> Show(LocalizedString text, const DialogueVoiceConfig* voiceConfig, Vec3 worldPosition);

private:
    Ref<DialogueBoxUI> _dialogueBoxUI;
    Ref<Button> _skip;
};

} // namespace Quillmoor
