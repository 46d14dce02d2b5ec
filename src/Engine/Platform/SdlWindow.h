// SDL's video system with one hidden window and its OpenGL ES 3 context.
#pragma once

#include <string>

struct SDL_Window;

namespace Engine {

class SdlWindow {
public:
    enum class Kind { OnScreen, OffScreen };

    // Throws, with one line for the player, if there is no display or no OpenGL ES 3.
    SdlWindow(const std::string& title, int width, int height, Kind kind);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* Handle() const { return _window; }
    void MakeCurrent() const;

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
