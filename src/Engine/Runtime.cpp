// Binds the engine's services and orders the frame.
#include "Engine/Runtime.h"

#include "Engine/Assets/Content.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/FramePainter.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Text/TextPainter.h"
#include "Engine/UI/UserInterface.h"

namespace Engine {

// Assembles the engine's services on a platform and drives its frames. Construction opens the
// audio, builds the world and fills its container, from which the interface is resolved last. Step
// then advances input, world and audio, and draws if the platform is visible. Draw and Screenshot
// share Paint, and only Draw presents.
Runtime::Runtime(Platform& platform, const TypeRegistry& types, const Folders& folders, SceneTable scenes)
    : _platform(platform)
    , _audio(std::make_unique<AudioSystem>(folders.baked / "sound", platform.OpenAudioDevice()))
    , _world(types, folders.content, std::move(scenes))
{
    BindServices(folders);
}

// Defined here because the header only declares the types that the unique pointers delete.
Runtime::~Runtime() = default;

void Runtime::BindServices(const Folders& folders)
{
    Container& services = _world.Services();
    services.BindInstance<Pointer>(_platform.GetPointer());
    services.BindInstance<Keyboard>(_platform.GetKeyboard());
    services.BindInstance<Screen>(_platform.GetScreen());
    services.BindInstance<Preferences>(_platform.GetPreferences());
    services.BindInstance<IDisplay>(_platform);
    services.BindInstance<IDevice>(_platform);
    services.BindInstance<ILinkOpener>(_platform);
    services.BindInstance<AudioSystem>(*_audio);
    // Each factory holds its own copy of its path, since folders belongs to the caller and the
    // factory may be called after this returns.
    services.BindFactory<SpriteLibrary>([art = folders.baked / "art"] { return std::make_unique<SpriteLibrary>(art); });
    services.BindFactory<FontLibrary>(
        [fonts = folders.baked / "fonts"] { return std::make_unique<FontLibrary>(fonts); });
    services.BindFactory<Localization>(
        [&services, locale = folders.baked / "locale"] { return services.Create<Localization>(locale); });
    services.BindCached<TextPainter>();
    services.BindCached<UserInterface>();
    _interface = &services.Resolve<UserInterface>();
}

void Runtime::Run()
{
    while (!_platform.IsQuitting()) {
        Step();
    }
    // Done here, while the platform, the audio and the interface all still exist.
    _world.Close();
}

void Runtime::Step()
{
    const float realDelta = _platform.BeginFrame();
    _interface->BeginFrame();
    _world.Step(realDelta);
    _interface->EndFrame();
    _audio->Device().Update();
    if (_platform.IsVisible()) {
        Draw();
    }
    _world.RethrowFatalError(); // Raised by the interface's handlers, say.
}

void Runtime::Draw()
{
    Paint();
    _platform.Present();
}

Bitmap Runtime::Screenshot()
{
    Paint();
    // Read before any Present, as a window's back buffer is undefined once it has been swapped.
    return Gl::ReadPixels(_platform.GetScreen().Width(), _platform.GetScreen().Height());
}

int Runtime::DrawCalls() const
{
    // Zero until the first drawing has made the painter.
    return _painter ? _painter->DrawCalls() : 0;
}

void Runtime::Paint()
{
    _platform.BeginDrawing();
    // Only after BeginDrawing, which makes the OpenGL context current.
    if (!_painter) {
        _painter = std::make_unique<FramePainter>();
    }
    _world.PrepareToDraw();
    _painter->PaintWorld(_world, _platform.GetScreen().Size(), _platform.QualityLevel());
    // The interface goes into the painter's own batch after the world, so Finish has to follow
    // both.
    _interface->Draw(_painter->Batch());
    _painter->Finish();
    _world.RethrowFatalError(); // Raised in a Drawing handler.
}

} // namespace Engine
