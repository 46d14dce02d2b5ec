// The pointer's buttons as event streams.
#include "Game/Input/InputService.h"

#include "Engine/Platform/Pointer.h"

namespace Quillmoor {

// Enable subscribes a poll to the per-frame update. Each poll reads the pointer and fires the
// matching streams in a fixed order, main down, up and hold, then optional down, until Disable
// clears the subscription.
Vec3 DefaultInputService::PointerPosition() const
{
    return {_pointer.Position(), 0};
}

void DefaultInputService::Enable()
{
    _compositeDisposable.Add(EveryUpdate().Subscribe([this] { Poll(); }));
}

void DefaultInputService::Poll() const
{
    if (_pointer.WentDown()) {
        _mainDown.Fire();
    }
    if (_pointer.WentUp()) {
        _mainUp.Fire();
    }
    if (_pointer.IsHeld()) {
        _mainHold.Fire();
    }
    if (_pointer.WentDown(PointerButton::Secondary)) {
        _optionalDown.Fire();
    }
}

} // namespace Quillmoor
