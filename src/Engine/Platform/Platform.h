// Everything outside the program, for the runtime to drive. Services take only the narrow piece that they need:
// Pointer, Keyboard, Screen, Preferences, IDisplay, IDevice and ILinkOpener are all in the root container.
#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/Keyboard.h"
#include "Engine/Platform/LinkOpener.h"
#include "Engine/Platform/Pointer.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Screen.h"

namespace Engine {

class Platform : public IDisplay, public IDevice, public ILinkOpener {
public:
    PointerFeed& GetPointer() { return _pointer; }
    KeyboardFeed& GetKeyboard() { return _keyboard; }
    Screen& GetScreen() { return _screen; }
    Preferences& GetPreferences() { return _preferences; }

    // Waits until the frame is due, takes in its events and gives the real seconds since the last one.
    float BeginFrame();
    // Whether anybody would see this frame.
    virtual bool IsVisible() const = 0;
    // Binds the screen's framebuffer, in an OpenGL ES 3 context that lasts as long as the platform.
    virtual void BeginDrawing() = 0;
    virtual void Present() = 0;
    virtual void SetIcon(const Sprite& icon) = 0;
    virtual std::unique_ptr<AudioDevice> OpenAudioDevice() const = 0;

    Resolution CurrentResolution() const final;
    bool IsPhone() const final { return _isPhone; }
    std::string Version() const final { return _version; }
    const std::filesystem::path& DataFolder() const final { return _dataFolder; }
    void Quit() final { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

protected:
    Platform(std::filesystem::path dataFolder, std::string version, bool isPhone);

private:
    // Feeds the pointer, the keyboard and the screen, and gives the seconds that have passed.
    virtual float AwaitFrame() = 0;

    std::filesystem::path _dataFolder;
    std::string _version;
    bool _isPhone;
    bool _isQuitting = false;
    PointerFeed _pointer;
    KeyboardFeed _keyboard;
    Screen _screen;
    Preferences _preferences;
};

} // namespace Engine
