// Shows the hint of whatever the pointer has rested on for a second.
#pragma once

#include "Game/Hints/Hints.h"
#include "Game/Utils/CountdownTimer.h"

namespace Quillmoor {

class CardDragAndDropService;
class IInputService;
class InteractableRaycaster;
class PopupHintsContainerUI;

class PopupHintsService {
public:
    PopupHintsService(InteractableRaycaster& raycaster, IInputService& inputService,
                      PopupHintsContainerUI& hintContainer, CardDragAndDropService& dragAndDropService);

    void Enable();
    // A finger has no hover, so hints show only while it holds a card.
    void EnableForMobile();
    // Hides a hint that is showing; it takes another second to come back.
    void CancelHint();
    void Disable();
    void Dispose() { Disable(); }

private:
    void CheckHover();
    void SetTarget(IHint* hint);

    InteractableRaycaster& _raycaster;
    IInputService& _inputService;
    Ref<PopupHintsContainerUI> _hintContainer;
    CardDragAndDropService& _dragAndDropService;

    float _hintPopupTime = 1;
    Subscription _disposable;
    CountdownTimer _timer;
    Ref<IHint> _hint;
    bool _hintWasShowed = false;
};

} // namespace Quillmoor
