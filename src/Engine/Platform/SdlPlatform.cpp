// Drives the window.
#include "Engine/Platform/SdlPlatform.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

namespace Engine {
namespace {

// Paces the frames, passes window events on to the input and the screen, and applies the display
// settings to a single SDL window. In a frame, AwaitFrame sleeps, polls and takes the time;
// BeginDrawing shows the window the first time, and Present applies vertical sync and swaps. Sizes
// are requested in window units but measured back in pixels, because the two differ on a high-DPI
// display.
constexpr Resolution FIRST_WINDOW{1280, 720};
constexpr Resolution SMALLEST_WINDOW{480, 270};
// A window can have any size, so these are offered even where the display has no such mode.
constexpr std::array<Resolution, 5> COMMON_SIZES{{{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};
// Leaves room for the window's frame.
constexpr float MAX_DESKTOP_SHARE = 0.9f;
// Stands in when SDL cannot tell the rate, which it reports as 0.
constexpr int USUAL_REFRESH_RATE = 60;
constexpr int HIDDEN_FRAME_RATE = 10;
constexpr float ICON_PIXELS = 128;

#ifdef __ANDROID__
constexpr bool IS_PHONE_BUILD = true;
#else
constexpr bool IS_PHONE_BUILD = false;
#endif

// Tries an absolute XDG_DATA_HOME, then HOME, then SDL's own choice. If all fail, the bare name is
// a path relative to the working folder. A relative XDG_DATA_HOME is ignored.
std::filesystem::path FindDataFolder(const std::string& name)
{
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::filesystem::path(data) / name;
    }
    if (const char* home = SDL_getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local/share" / name;
    }
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", name.c_str()), SDL_free);
    return folder ? folder.get() : name;
}

// SDL wants straight alpha.
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> ToSurface(const Bitmap& bitmap)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        // Rows of 32-bit pixels have no padding in the surface, so the whole image can be written
        // as one run.
        std::ranges::transform(bitmap.pixels, static_cast<Pixel*>(surface->pixels), [](Pixel pixel) {
            const auto straight = [&](int value) {
                // With alpha 128, a channel of 64 becomes 64 * 255 / 128 = 127. A transparent
                // pixel divides by 1 instead of 0.
                return static_cast<Uint8>(value * 255 / std::max<int>(pixel.a, 1));
            };
            return Pixel{straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
        });
    }
    return {surface, SDL_FreeSurface};
}

Resolution ToResolution(const SDL_DisplayMode& mode)
{
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE};
}

} // namespace

SdlPlatform::SdlPlatform(const SdlPlatformOptions& options)
    : Platform(FindDataFolder(options.folderName), options.version, options.isPhone || IS_PHONE_BUILD)
    , _window(options.title, FIRST_WINDOW.width, FIRST_WINDOW.height, SdlWindow::Kind::OnScreen)
    , _input(GetPointer(), GetKeyboard(), GetScreen())
    , _cursor(nullptr, SDL_FreeCursor)
{
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Nothing is typed, and a phone would raise its keyboard.
    SDL_StopTextInput();
    SDL_SetWindowMinimumSize(_window.Handle(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    // The window was created before the desktop's size was considered, so this shrinks it where
    // 1280 by 720 does not fit.
    FitWindow(FIRST_WINDOW.width, FIRST_WINDOW.height);
    MeasureScreen();
}

float SdlPlatform::AwaitFrame()
{
    // Sleeping comes before polling, so that the frame gets the input that arrived during the
    // wait.
    SleepUntilFrameIsDue();
    PollEvents();
    const Clock::time_point now = Clock::now();
    // The exchange yields the previous frame's start, so the result spans that whole frame, sleep
    // included.
    return std::chrono::duration<float>(now - std::exchange(_frameStart, now)).count();
}

void SdlPlatform::SleepUntilFrameIsDue()
{
    int rate = IsVisible() ? TargetFrameRate() : HIDDEN_FRAME_RATE;
    if (VSyncCount() > 0) {
        // Some drivers ignore vertical sync. A cap just above the refresh rate holds those and hinders no other.
        const int backstop = NativeResolution().refreshRate + 2;
        // On a 60 Hz display the backstop is 62: a target of 144 becomes 62, a target of 30 stays,
        // and no cap at all becomes 62.
        rate = rate > 0 ? std::min(rate, backstop) : backstop;
    }
    if (rate > 0) {
        // Counting from the last due time keeps a late wake-up from delaying the frames after it.
        // After a long frame the current time wins, so missed frames are not made up in a burst.
        _frameDue = std::max(_frameDue + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(_frameDue);
    }
}

void SdlPlatform::PollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            // Measured before later events are handled, because their positions are scaled to the
            // screen's pixels.
            MeasureScreen();
        }
        _input.Handle(event, WindowSize());
    }
}

bool SdlPlatform::IsVisible() const
{
    // Until the first BeginDrawing the window is hidden on purpose. It counts as visible
    // meanwhile, or the first frames would be held to the hidden rate.
    return !_wasShown || (SDL_GetWindowFlags(_window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlPlatform::BeginDrawing()
{
    // The window stays hidden until now, so that the player's settings can size it first.
    if (!std::exchange(_wasShown, true)) {
        SDL_ShowWindow(_window.Handle());
    }
}

void SdlPlatform::Present()
{
    // The exchange returns the count applied last, so SDL is asked only when the setting has
    // changed.
    if (std::exchange(_appliedVSyncCount, VSyncCount()) != VSyncCount()) {
        SDL_GL_SetSwapInterval(VSyncCount());
    }
    SDL_GL_SwapWindow(_window.Handle());
}

void SdlPlatform::SetIcon(const Sprite& icon)
{
    SDL_SetWindowIcon(_window.Handle(), ToSurface(icon.ReadLevel(icon.LevelFor(ICON_PIXELS / icon.Size().y))).get());
}

void SdlPlatform::SetCursor(const Sprite& image, Vec2 hotSpot)
{
    // Pixels per window unit: 1440 pixels over 720 units ask for a level of density 2.
    const std::size_t level = image.LevelFor(GetScreen().Size().y / WindowSize().y);
    const Bitmap bitmap = image.ReadLevel(level);
    const SpriteMeasures& art = image.Record().measures;
    // The ink is measured from the bottom of the art, the hot spot from the top. With height 100,
    // inkBottom 10 and inkHeight 60, the ink starts 30 below the top, so a hot spot at 40 is 10
    // units into it.
    const Vec2 inkTopLeft(art.inkLeft, art.height - art.inkBottom - art.inkHeight);
    // Clamped because SDL makes no cursor whose hot spot lies outside the image.
    const Vec2Int spot =
        glm::clamp((hotSpot - inkTopLeft) * image.DensityOf(level), Vec2(0), Vec2(bitmap.width - 1, bitmap.height - 1));
    if (SDL_Cursor* cursor = SDL_CreateColorCursor(ToSurface(bitmap).get(), spot.x, spot.y)) {
        // The new cursor is set before the old one is freed, since freeing the active cursor makes
        // SDL fall back to the default. If none could be made, the old one stays.
        SDL_SetCursor(cursor);
        _cursor.reset(cursor);
    }
}

std::vector<Resolution> SdlPlatform::Resolutions() const
{
    std::vector<Resolution> resolutions;
    SDL_DisplayMode mode;
    // SDL fails for an index past the last mode, which ends the loop.
    for (int i = 0; SDL_GetDisplayMode(DisplayIndex(), i, &mode) == 0; ++i) {
        resolutions.push_back(ToResolution(mode));
    }
    const Resolution native = NativeResolution();
    for (const Resolution& size : COMMON_SIZES) {
        // A 1920 by 1080 display gets the first three common sizes and not the two larger ones.
        if (size.width <= native.width && size.height <= native.height) {
            resolutions.push_back({size.width, size.height, native.refreshRate});
        }
    }
    // Sorting puts equal entries side by side, which unique needs. A common size that the display
    // also lists at its native rate is then kept once, while other rates of that size remain.
    std::ranges::sort(resolutions, {},
                      [](const Resolution& r) { return std::tuple(r.width, r.height, r.refreshRate); });
    resolutions.erase(std::ranges::unique(resolutions).begin(), resolutions.end());
    return resolutions;
}

Resolution SdlPlatform::NativeResolution() const
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) {
        return {FIRST_WINDOW.width, FIRST_WINDOW.height, USUAL_REFRESH_RATE};
    }
    return ToResolution(mode);
}

void SdlPlatform::SetResolution(int width, int height, DisplayMode mode)
{
    const std::tuple wanted(width, height, mode);
    // The size is checked first, so an invalid request is not remembered. What is remembered is
    // the request, not its outcome: repeating it does not undo a resize by the player.
    if (width <= 0 || height <= 0 || std::exchange(_appliedResolution, wanted) == wanted) {
        return;
    }

    SDL_Window* window = _window.Handle();
    // Full screen and maximized states override a window's size, so both are left before the new
    // size is set.
    SDL_SetWindowFullscreen(window, 0);
    SDL_RestoreWindow(window);
    FitWindow(width, height);
    if (mode == DisplayMode::MaximizedWindow) {
        SDL_MaximizeWindow(window);
    } else if (mode != DisplayMode::Windowed) {
        // Where no window manager answers the request, the window has to cover the display by itself.
        if (SDL_Rect display; SDL_GetDisplayBounds(DisplayIndex(), &display) == 0) {
            SDL_SetWindowSize(window, display.w, display.h);
            SDL_SetWindowPosition(window, display.x, display.y);
        }
        // The zero format and refresh rate leave those choices to SDL.
        const SDL_DisplayMode displayMode{0, width, height, 0, nullptr};
        const bool isExclusive = mode == DisplayMode::ExclusiveFullScreen &&
                                 SDL_SetWindowDisplayMode(window, &displayMode) == 0 &&
                                 SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
        // Reached by FullScreenWindow, and by ExclusiveFullScreen when either of its steps fails.
        // The window then takes the desktop's size, whatever width and height were asked for.
        if (!isExclusive && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Warning("Cannot fill the screen: {}", SDL_GetError());
        }
    }
    // Measured at once, so that CurrentResolution is up to date without waiting for the window's
    // events.
    MeasureScreen();
}

void SdlPlatform::FitWindow(int width, int height)
{
    const int display = DisplayIndex();
    Vec2 size(width, height);
    if (SDL_Rect desktop;
        SDL_GetDisplayUsableBounds(display, &desktop) == 0 && (width >= desktop.w || height >= desktop.h)) {
        const Vec2 room = Vec2(desktop.w, desktop.h) / size;
        // One factor for both sides keeps the shape. 1920 by 1080 on a usable area of 1920 by 1040
        // is scaled by 0.963 * 0.9 to 1664 by 936.
        size = glm::round(size * std::min(room.x, room.y) * MAX_DESKTOP_SHARE);
    }
    SDL_SetWindowSize(_window.Handle(), static_cast<int>(size.x), static_cast<int>(size.y));
    // The value encodes both "centred" and the display's number, so it serves for x and y alike.
    const auto centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(static_cast<unsigned>(display)));
    SDL_SetWindowPosition(_window.Handle(), centre, centre);
}

void SdlPlatform::MeasureScreen()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.Handle(), &width, &height);
    GetScreen().Resize(width, height);
}

Vec2 SdlPlatform::WindowSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.Handle(), &width, &height);
    // Never below 1, because mouse positions and the cursor's density are divided by it.
    return {std::max(width, 1), std::max(height, 1)};
}

int SdlPlatform::DisplayIndex() const
{
    // SDL gives a negative number on failure; the first display is used then.
    return std::max(SDL_GetWindowDisplayIndex(_window.Handle()), 0);
}

std::string SdlPlatform::SystemLanguage() const
{
    // The list is a single allocation in order of preference, ended by an entry without a
    // language. Only the first language is used, without its country.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language != nullptr ? locales->language : "";
}

void SdlPlatform::OpenInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

void ShowFatalError(const std::string& title, const std::string& message)
{
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool isOffScreen =
        driver != nullptr && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // Without an X11 or Wayland display, or with a driver that draws nowhere, no message box is
    // tried.
    const bool hasDisplay = SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (hasDisplay && !isOffScreen &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        Log::Warning("The error could not be shown: {}", SDL_GetError());
    }
}

} // namespace Engine
