// The main menu's yes-or-no box.
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Widgets.h"
#include "Game/Common.h"

#include <functional>

namespace Quillmoor {

class DialogueMenuUI final : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // The callback learns whether the player accepted, once the box has closed.
    void Show(std::function<void(bool)> callback);
    // Only the first answer counts.
    void Hide(bool isAccepted);

private:
    void Awake() override;
    void Answer(bool isAccepted);

    Ref<Image> _blackscreen;
    Ref<SceneObject> _content;
    Ref<Button> _okButton;
    Ref<Button> _cancelButton;
    float _blackScreenAlpha = 0.5f;

    std::function<void(bool)> _callback;
    bool _awaitsAnswer = false;
    Tween _animation;
};

} // namespace Quillmoor
