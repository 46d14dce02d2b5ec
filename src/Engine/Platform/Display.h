// The display's settings.
#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class Sprite;

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

// The numbers are stored in the player's settings.
enum class DisplayMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

class IDisplay {
public:
    virtual ~IDisplay() = default;

    // Smallest first. A size may be listed at several refresh rates.
    virtual std::vector<Resolution> Resolutions() const = 0;
    virtual Resolution NativeResolution() const = 0;
    virtual Resolution CurrentResolution() const = 0;
    // A window that would not fit the desktop is made smaller. Asking for the same again does nothing.
    virtual void SetResolution(int width, int height, DisplayMode mode) = 0;
    // The hot spot is in art units from the image's top left corner.
    virtual void SetCursor(const Sprite& image, Vec2 hotSpot) = 0;

    // Zero or less means no cap.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = count; }
    // From 0 to 5. At 0 the camera's blur takes fewer samples.
    int QualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level) { _qualityLevel = level; }

private:
    int _targetFrameRate = 60;
    int _vSyncCount = 1;
    int _qualityLevel = 5;
};

} // namespace Engine
