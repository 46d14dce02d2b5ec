// The virtual platform's temporary folder and off-screen picture.
#include "Engine/Platform/VirtualPlatform.h"

#include "Engine/Graphics/Gl.h"
#include "Engine/Platform/SdlWindow.h"

#include <epoxy/gl.h>

#include <cstdlib>

namespace Engine {
namespace {

// Gives a platform without a window its data folder and its drawing target. Construction settles
// the folder and the screen's size but starts no OpenGL; the first BeginDrawing does, and binds a
// framebuffer that Present waits on. Resolution requests are only recorded.
std::filesystem::path MakeTemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "virtual-platform-XXXXXX";
    // mkdtemp writes the unique suffix over the X's in place, so from here on name is the real
    // path.
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
    }
    return name;
}

// One context serves every virtual platform of the process: it is slow to start, and none can unseat another's.
const SdlWindow& OffScreenWindow()
{
    static const SdlWindow* const WINDOW = new SdlWindow("", 1, 1, SdlWindow::Kind::OffScreen);
    return *WINDOW;
}

} // namespace

// The base is built before options is moved from, so it still reads the folder and version whole.
// _options.dataFolder stays empty when a temporary folder was made, which tells the destructor to
// remove it.
VirtualPlatform::VirtualPlatform(VirtualPlatformOptions options)
    : Platform(options.dataFolder.empty() ? MakeTemporaryFolder() : options.dataFolder, options.version,
               options.isPhone)
    , _options(std::move(options))
{
    GetScreen().Resize(_options.width, _options.height);
}

VirtualPlatform::~VirtualPlatform()
{
    if (_options.dataFolder.empty()) {
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(DataFolder(), ignored);
    }
}

void VirtualPlatform::BeginDrawing()
{
    OffScreenWindow().MakeCurrent();
    const Screen& screen = GetScreen();
    if (!_surface || !_surface->HasSize(screen.Width(), screen.Height())) {
        _surface = std::make_unique<Gl::Framebuffer>(screen.Width(), screen.Height());
    }
    _surface->Bind();
}

void VirtualPlatform::Present()
{
    glFinish();
}

std::unique_ptr<AudioDevice> VirtualPlatform::OpenAudioDevice() const
{
    return _options.isHeard ? OpenLoopbackDevice() : OpenSilentDevice();
}

Resolution VirtualPlatform::NativeResolution() const
{
    // With the default list this is 1920 by 1080 at 60.
    return _options.resolutions.empty() ? Resolution{_options.width, _options.height, 60} : _options.resolutions.back();
}

void VirtualPlatform::SetResolution(int width, int height, DisplayMode mode)
{
    _requestedResolution = {width, height, NativeResolution().refreshRate};
    _requestedMode = mode;
}

} // namespace Engine
