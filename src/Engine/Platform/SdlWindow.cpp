// Opens the window, or says why it cannot.
#include "Engine/Platform/SdlWindow.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <stdexcept>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {
namespace {

#ifdef __GLIBC__
// Blocks from this size on are mapped apart from the heap.
constexpr int MAPPED_BLOCK_BYTES = 1 << 20;
// The free room that the heap keeps at its top rather than hand back.
constexpr int KEPT_TOP_BYTES = 1 << 20;
#endif

// Without a display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
           (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Another program may destroy the window, as a task manager can. Xlib's own answer to the requests on it that fail then
// is to end the process there and then; the game is asked to quit in its usual way instead, saving what it saves on
// leaving. Every other error takes Xlib's own course.
::Window watchedWindow = 0;
bool hasAskedToQuit = false;
XErrorHandler otherErrors = nullptr;

int OnXError(::Display* display, XErrorEvent* error)
{
    const bool isGone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (watchedWindow == 0 || error->resourceid != watchedWindow || !isGone) {
        return otherErrors != nullptr ? otherErrors(display, error) : 0;
    }
    if (!std::exchange(hasAskedToQuit, true)) {
        Log::Warning("The window was destroyed from outside the game");
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
    return 0;
}

// Before SDL opens the display: SDL puts back the handler it found there when it closes it, which is the moment the
// error of destroying a window that is already gone arrives.
void PrepareToWatch()
{
    if (otherErrors == nullptr) {
        otherErrors = XSetErrorHandler(OnXError);
    }
}

void WatchForDestruction(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        watchedWindow = info.info.x11.window;
        hasAskedToQuit = false;
    }
}

// Once the display is closed, no error about the window can come.
void StopWatching()
{
    watchedWindow = 0;
}
#else
void PrepareToWatch() {}
void WatchForDestruction(SDL_Window*) {}
void StopWatching() {}
#endif

} // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height, Kind kind)
{
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls events off screen, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // Wayland cannot work without this folder, and trying it would print a misleading error.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
#endif
    PrepareToWatch();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("No display is available: ") + SDL_GetError());
    }
    if (FellBackToNoDisplay()) {
        Close();
        throw std::runtime_error("No display is available.");
    }

#ifdef __GLIBC__
    // A software driver keeps textures on this heap. Once a block as large as a backdrop is freed, glibc would serve
    // later ones from the heap itself, which seldom hands freed space back, and the game would grow with every scene.
    // With the thresholds held, each such block is mapped on its own and returned as soon as it is freed, while the
    // heap keeps enough spare room at its top for what a frame takes and gives back.
    mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP_BYTES);
#endif
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
    if (_context == nullptr) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("OpenGL ES 3.0 is not available: " + reason);
    }
    WatchForDestruction(_window);
}

SdlWindow::~SdlWindow()
{
    Close();
}

void SdlWindow::MakeCurrent() const
{
    SDL_GL_MakeCurrent(_window, _context);
}

void SdlWindow::Close()
{
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    StopWatching();
}

} // namespace Engine
