// The game, started on a platform: the real one for players, the virtual one for tests and tools.
#pragma once

#include "Engine/Runtime.h"

namespace Quillmoor {

// An installed game's own share folder, or else the source tree and the build that it came from.
Engine::Folders FindFolders();

// The application's services exist once it is constructed, and the first scene after its first step.
class App : public Engine::Runtime {
public:
    explicit App(Engine::Platform& platform, const Engine::Folders& folders = FindFolders());
};

} // namespace Quillmoor
