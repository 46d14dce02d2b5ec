// The pointer's buttons as event streams, which fire only while input is switched on.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Pointer;
}

namespace Quillmoor {

class IInputService {
public:
    virtual ~IInputService() = default;

    // In screen pixels from the bottom left; z is 0.
    virtual Vec3 PointerPosition() const = 0;
    virtual const Stream<>& MainDown() const = 0;
    virtual const Stream<>& MainUp() const = 0;
    virtual const Stream<>& MainHold() const = 0;
    virtual const Stream<>& OptionalDown() const = 0;
    // Each call adds a poll, so enabling twice doubles every event.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

class DefaultInputService final : public IInputService {
public:
    explicit DefaultInputService(const Pointer& pointer)
        : _pointer(pointer)
    {
    }

    Vec3 PointerPosition() const override;
    const Stream<>& MainDown() const override { return _mainDown; }
    const Stream<>& MainUp() const override { return _mainUp; }
    const Stream<>& MainHold() const override { return _mainHold; }
    const Stream<>& OptionalDown() const override { return _optionalDown; }
    void Enable() override;
    void Disable() override { _compositeDisposable.Clear(); }

private:
    void Poll() const;

    const Pointer& _pointer;
    CompositeDisposable _compositeDisposable;
    Subject<> _mainDown;
    Subject<> _mainUp;
    Subject<> _mainHold;
    Subject<> _optionalDown;
};

} // namespace Quillmoor
