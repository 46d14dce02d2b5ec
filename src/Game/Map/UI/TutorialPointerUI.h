// The tutorials' paw, which taps on a place or drags from one place to another. It works in screen coordinates.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Quillmoor {

// A start leaves a running tap loop alone. The end of Hide's fade stops everything, even what was started since.
class TutorialPointerUI : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void StartClickOn(Vec2 screenPos);
    void StartDragging(Vec2 from, Vec2 to);
    void Hide();

private:
    void ShowAt(Vec2 screenPos);
    Task<> RunTapLoop(CancellationToken stop);
    void RunDragLoop(Vec3 from, Vec3 to);
    void Stop();

    Ref<Image> _pointer;
    const Sprite* _default = nullptr;
    const Sprite* _clicked = nullptr;
    const Sprite* _dragged = nullptr;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    float _clickedBeforeDelay = 0;
    float _clickedAfterDelay = 0;
    Sequence _dragSequence;
    Tween _fadeIn;
    CancellationSource _tapLoops;
};

} // namespace Quillmoor
