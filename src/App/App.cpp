// Hands the game's types, scenes and content to the engine.
#include "App/App.h"

#include "App/SceneTable.h"
#include "App/Types/Types.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Platform.h"

namespace Quillmoor {

namespace {

// Starts the game on the engine's runtime, giving it one shared type registry, the content folders
// and the scene table. FindFolders prefers an installed layout and falls back to two paths fixed
// at build time.
constexpr const char* WINDOW_ICON = "ui/icon";

const Engine::TypeRegistry& GameTypes()
{
    // Built on the first call and kept until exit, so the reference stays valid.
    static const Engine::TypeRegistry TYPES = AllTypes();
    return TYPES;
}

} // namespace

Engine::Folders FindFolders()
{
    std::error_code unknown;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    // A program at /usr/bin/quillmoor looks in /usr/share/quillmoor.
    const auto installed = program.parent_path().parent_path() / "share/quillmoor";
    if (std::filesystem::is_directory(installed / "content", unknown)) {
        return {installed / "content", installed / "baked"};
    }
    return {QUILLMOOR_CONTENT_DIR, QUILLMOOR_BAKED_DIR};
}

App::App(Engine::Platform& platform, const Engine::Folders& folders)
    : Runtime(platform, GameTypes(), folders, AllScenes())
{
    if (const Engine::Sprite* icon = Resolve<Engine::SpriteLibrary>().Find(WINDOW_ICON)) {
        platform.SetIcon(*icon);
    }
    GetWorld().LoadApplication(APPLICATION_CONTENT);
    GetWorld().LoadScene(FIRST_SCENE).Forget();
}

} // namespace Quillmoor
