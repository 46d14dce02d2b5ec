// Which edition of the game this is: the full one, not the free prologue.
#pragma once

namespace Quillmoor {

class DeviceSettingsService;

class PrologueService {
public:
    explicit PrologueService(const DeviceSettingsService& deviceSettingsService)
        : _deviceSettingsService(deviceSettingsService)
    {
    }

    bool IsPrologue() const { return false; }
    bool CanShowStartPopup() const { return false; }

private:
    [[maybe_unused]] const DeviceSettingsService& _deviceSettingsService;
    [[maybe_unused]] bool _prologueStartPopupWasShown = false;
};

} // namespace Quillmoor
