// What the real and the virtual platform have in common.
#include "Engine/Platform/Platform.h"

#include <algorithm>

namespace Engine {
namespace {

// After a stall the game carries on from where it was, instead of leaping ahead.
constexpr float MAX_FRAME_SECONDS = 0.1f;

} // namespace

Platform::Platform(std::filesystem::path dataFolder, std::string version, bool isPhone)
    : _dataFolder(std::move(dataFolder))
    , _version(std::move(version))
    , _isPhone(isPhone)
    , _preferences(_dataFolder)
{
}

float Platform::BeginFrame()
{
    const float seconds = AwaitFrame();
    _pointer.BeginFrame();
    _keyboard.BeginFrame();
    return std::min(seconds, MAX_FRAME_SECONDS);
}

Resolution Platform::CurrentResolution() const
{
    return {_screen.Width(), _screen.Height(), NativeResolution().refreshRate};
}

} // namespace Engine
