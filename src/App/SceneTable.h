// The game's scenes, and the content that describes each.
#pragma once

#include "Engine/Scene/World.h"

namespace Quillmoor {

// What lasts through every scene: the application's services and the audio manager.
inline constexpr const char* APPLICATION_CONTENT = "scenes/application";
inline constexpr const char* FIRST_SCENE = "Bootstrap";

Engine::SceneTable AllScenes();
// Those that players never meet: `quillmoor --scene NAME` opens one in place of the first.
Engine::SceneTable DeveloperScenes();

} // namespace Quillmoor
