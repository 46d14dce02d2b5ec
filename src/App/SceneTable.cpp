// The game's scenes, and the content that describes each.
#include "App/SceneTable.h"

namespace Quillmoor {

Engine::SceneTable AllScenes()
{
    return {
        {FIRST_SCENE, "scenes/bootstrap"},
        {"Menu Scene", "scenes/menu"},
        {"Map Scene", "scenes/map"},
        {"Dungeon", "scenes/stage"},
    };
}

} // namespace Quillmoor
