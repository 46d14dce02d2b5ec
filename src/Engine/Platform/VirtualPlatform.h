// The platform of tests and tools: a fixed step, a scripted pointer and keys, and no window.
#pragma once

#include "Engine/Platform/Platform.h"

#include <memory>

namespace Engine {

namespace Gl {
class Framebuffer;
}

struct VirtualPlatformOptions {
    int width = 1280;
    int height = 720;
    bool isPhone = false;
    std::string language = "en";
    std::string version = "0.0.0";
    // Left empty, it is a fresh temporary folder that is removed with the platform.
    std::filesystem::path dataFolder = {};
    float step = 1.0f / 60;
    // Sound goes to a loopback device, for a test to hear, in place of the silent one.
    bool isHeard = false;
    // The display's list; the last entry is its native size.
    std::vector<Resolution> resolutions = {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
};

// Script it through GetPointer and GetKeyboard, and resize it through GetScreen. OpenGL starts, off screen, only if
// something is drawn.
class VirtualPlatform final : public Platform {
public:
    explicit VirtualPlatform(VirtualPlatformOptions options = {});
    ~VirtualPlatform() override;

    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }
    // What SetResolution was last given. The screen keeps its size, as a phone's does.
    Resolution RequestedResolution() const { return _requestedResolution; }
    DisplayMode RequestedMode() const { return _requestedMode; }
    const Sprite* Cursor() const { return _cursor; }

    bool IsVisible() const override { return false; }
    void BeginDrawing() override;
    // Waits until the frame has been drawn.
    void Present() override;
    void SetIcon(const Sprite&) override {}
    std::unique_ptr<AudioDevice> OpenAudioDevice() const override;

    std::vector<Resolution> Resolutions() const override { return _options.resolutions; }
    Resolution NativeResolution() const override;
    void SetResolution(int width, int height, DisplayMode mode) override;
    void SetCursor(const Sprite& image, Vec2) override { _cursor = &image; }
    std::string SystemLanguage() const override { return _options.language; }

private:
    float AwaitFrame() override { return _options.step; }
    void OpenInBrowser(const std::string& url) override { _openedLinks.push_back(url); }

    VirtualPlatformOptions _options;
    std::vector<std::string> _openedLinks;
    Resolution _requestedResolution;
    DisplayMode _requestedMode = DisplayMode::Windowed;
    const Sprite* _cursor = nullptr;
    std::unique_ptr<Gl::Framebuffer> _surface;
};

} // namespace Engine
