// Tells a desktop from a phone, and sets the rendering quality to suit.
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Display.h"

namespace Quillmoor {

// Initialize picks one of two quality levels: a device that is not a phone counts as a desktop and
// gets 5, a phone gets 0. The device and the display are held by reference, so both must outlive
// the service.
class DeviceSettingsService final : public Engine::IInitializable {
public:
    DeviceSettingsService(const Engine::IDevice& device, Engine::IDisplay& display)
        : _device(device)
        , _display(display)
    {
    }

    void Initialize() override { _display.SetQualityLevel(IsDesktop() ? DESKTOP_QUALITY : PHONE_QUALITY); }

    bool IsDesktop() const { return !_device.IsPhone(); }
    bool IsCurrentChromebook() const { return false; }

private:
    static constexpr int DESKTOP_QUALITY = 5;
    static constexpr int PHONE_QUALITY = 0;

    const Engine::IDevice& _device;
    Engine::IDisplay& _display;
};

} // namespace Quillmoor
