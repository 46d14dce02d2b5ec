// The game's scenes, and the content that describes each.
#include "App/SceneTable.h"

namespace Quillmoor {

Engine::SceneTable AllScenes()
{
    Engine::SceneTable scenes{
        {FIRST_SCENE, "scenes/bootstrap"},
        {"Menu Scene", "scenes/menu"},
        {"Map Scene", "scenes/map"},
        {"Dungeon", "scenes/stage"},
    };
    scenes.merge(DeveloperScenes());
    return scenes;
}

Engine::SceneTable DeveloperScenes()
{
    return {
        {"languages", "scenes/languages"},
        {"playground", "scenes/playground"},
        {"prompts", "scenes/prompts"},
    };
}

} // namespace Quillmoor
