// The engine put together: a world on a platform, and the frame that runs it.
#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Scene/World.h"

#include <filesystem>
#include <memory>

namespace Engine {

class AudioSystem;
class FramePainter;
class Platform;
class UserInterface;

struct Folders {
    // The YAML files.
    std::filesystem::path content;
    // What the build made of the art, sound and texts.
    std::filesystem::path baked;
};

class Runtime {
public:
    // The platform and the types must outlive the runtime.
    Runtime(Platform& platform, const TypeRegistry& types, const Folders& folders, SceneTable scenes = {});
    ~Runtime();

    World& GetWorld() { return _world; }
    // One of the engine's services, or of the application's once it is loaded.
    template <class T>
    T& Resolve()
    {
        return _world.ApplicationScene().Services().Resolve<T>();
    }

    // Steps until the platform is asked to quit, then takes the world down. Raises only a FatalError.
    void Run();
    // One frame. It is drawn only if the platform would show it. Raises only a FatalError, at the end of the frame
    // in which it was raised.
    void Step();

    // These draw the world as it stands, on any platform, and raise a fatal error that the drawing raised.
    void Draw();
    Bitmap Screenshot();
    // Of the last frame drawn.
    int DrawCalls() const;

private:
    void BindServices(const Folders& folders);
    void Paint();

    Platform& _platform;
    std::unique_ptr<AudioSystem> _audio; // Outlives the world's audio sources.
    World _world;
    UserInterface* _interface = nullptr;
    // Made at the first drawing: without one, OpenGL is never started.
    std::unique_ptr<FramePainter> _painter;
};

} // namespace Engine
