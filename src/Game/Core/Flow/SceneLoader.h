// Loads the game's scenes by token.
#pragma once

#include "Engine/Scene/World.h"
#include "Game/Common.h"

namespace Quillmoor {

// Turns a closed set of tokens into scene names and hands the load to the world, returning the
// world's task so that the caller can wait for it. A new token also needs an entry in the name
// table, since at() throws for one that is missing.
class SceneLoader {
public:
    enum class SceneToken { Boot, MainMenu, Map, Adventure };

    explicit SceneLoader(World& world)
        : _world(world)
    {
    }

    // The current scene stops at once.
    Task<> LoadScene(SceneToken sceneToken) { return _world.LoadScene(_scenesNames.at(sceneToken)); }
    Task<> LoadSceneAddictive(SceneToken sceneToken) { return _world.LoadSceneAdditive(_scenesNames.at(sceneToken)); }

private:
    World& _world;
    std::map<SceneToken, std::string> _scenesNames{
        {SceneToken::Boot, "Bootstrap"},
        {SceneToken::MainMenu, "Menu Scene"},
        {SceneToken::Map, "Map Scene"},
        {SceneToken::Adventure, "Dungeon"},
    };
};

} // namespace Quillmoor
