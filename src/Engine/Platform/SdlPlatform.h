// The real platform: a window, its input and its frame pacing, through SDL.
#pragma once

#include "Engine/Platform/Platform.h"
#include "Engine/Platform/SdlInput.h"
#include "Engine/Platform/SdlWindow.h"

#include <chrono>
#include <memory>
#include <optional>
#include <tuple>

struct SDL_Cursor;

namespace Engine {

struct SdlPlatformOptions {
    std::string title;
    // The name of the application's folder among the user's data.
    std::string folderName;
    std::string version;
    bool isPhone = false;
};

// Shows the message of an error that ends the game in the system's own box, where there is a display, and waits for
// the player to close it. A player who started the game from its desktop entry would otherwise see it simply vanish.
void ShowFatalError(const std::string& title, const std::string& message);

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(const SdlPlatformOptions& options);

    bool IsVisible() const override;
    void BeginDrawing() override;
    void Present() override;
    void SetIcon(const Sprite& icon) override;
    std::unique_ptr<AudioDevice> OpenAudioDevice() const override { return OpenSpeakers(); }

    std::vector<Resolution> Resolutions() const override;
    Resolution NativeResolution() const override;
    void SetResolution(int width, int height, DisplayMode mode) override;
    void SetCursor(const Sprite& image, Vec2 hotSpot) override;
    std::string SystemLanguage() const override;

private:
    using Clock = std::chrono::steady_clock;

    float AwaitFrame() override;
    void OpenInBrowser(const std::string& url) override;

    void SleepUntilFrameIsDue();
    void PollEvents();
    void FitWindow(int width, int height);
    void MeasureScreen();
    Vec2 WindowSize() const;
    int DisplayIndex() const;

    SdlWindow _window;
    SdlInput _input;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _cursor;
    std::optional<std::tuple<int, int, DisplayMode>> _appliedResolution;
    std::optional<int> _appliedVSyncCount;
    bool _wasShown = false;
    Clock::time_point _frameStart = Clock::now();
    Clock::time_point _frameDue = _frameStart;
};

} // namespace Engine
