// What shows on every card: its face content and its highlight outline.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Renderer;
}

namespace Quillmoor {

class BaseCardView : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // The content of a face-down card is scaled to nothing.
    void SetContent(bool isActive);
    Tween GetOpenContentTween(float duration);
    Tween GetCloseContentTween(float duration);

    void Highlight(bool isChoosen);
    void Unhighlight();

private:
    Ref<Renderer> _cardStroke;
    Ref<SceneObject> _content;
    Color _availableColor;
    Color _selectionColor;
};

} // namespace Quillmoor
