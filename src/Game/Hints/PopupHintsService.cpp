// Times the pointer's rest on a hint, in real time.
#include "Game/Hints/PopupHintsService.h"

#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Hints/PopupHintsContainerUI.h"
#include "Game/Input/InputService.h"
#include "Game/Interactable/InteractableRaycaster.h"

namespace Quillmoor {

PopupHintsService::PopupHintsService(InteractableRaycaster& raycaster, IInputService& inputService,
                                     PopupHintsContainerUI& hintContainer, CardDragAndDropService& dragAndDropService)
    : _raycaster(raycaster)
    , _inputService(inputService)
    , _hintContainer(hintContainer)
    , _dragAndDropService(dragAndDropService)
{
}

void PopupHintsService::Enable()
{
    _disposable = EveryUpdate().Subscribe([this] { CheckHover(); });
}

void PopupHintsService::EnableForMobile()
{
    _disposable = EveryUpdate().Subscribe([this] {
        if (_dragAndDropService.SelectedCard()) {
            CheckHover();
        }
    });
}

void PopupHintsService::CancelHint()
{
    if (_hintWasShowed) {
        SetTarget(nullptr);
    }
}

void PopupHintsService::Disable()
{
    _disposable.Dispose();
    SetTarget(nullptr);
}

void PopupHintsService::CheckHover()
{
    IHint* hint = _raycaster.RaycastHints<IHint>(_inputService.PointerPosition());
    // A destroyed target reads as none, like the bare table it leaves; its panel must still go.
    const bool hasLostTarget = _hintWasShowed && !_hint;
    if (hint != _hint.Get() || hasLostTarget) {
        SetTarget(hint);
    }
    if (_hint && !_hintWasShowed && _timer.IsUnscalePassed(_hintPopupTime)) {
        _hint->Apply(*_hintContainer);
        _hintWasShowed = true;
    }
}

void PopupHintsService::SetTarget(IHint* hint)
{
    _hint = hint;
    _timer.Start();
    _hintWasShowed = false;
    // The states still disable the hints while their scene is being destroyed.
    if (_hintContainer) {
        _hintContainer->HideCardHint();
    }
}

} // namespace Quillmoor
