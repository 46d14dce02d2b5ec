// quillmoor-bare-window: the yardstick for start-up time and memory. It shows one reference frame and ends.
#include "ReferenceScene.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    using Quillmoor::Bench::ReferenceScene;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          ReferenceScene::WIDTH, ReferenceScene::HEIGHT, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        std::fprintf(stderr, "quillmoor-bare-window: %s\n", SDL_GetError());
        return 1;
    }

    const ReferenceScene scene;
    scene.Draw();
    SDL_GL_SwapWindow(window);
    glFinish();
    std::_Exit(0); // Closing down is no part of starting up.
}
