// Loads everything, and then runs the checks.
#include "Check/ContentCheck.h"

#include "App/SceneTable.h"
#include "App/Types/Types.h"
#include "Engine/Assets/Content.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/VirtualPlatform.h"

namespace Quillmoor::Playtest {

std::vector<std::string> CheckContent(const Engine::Folders& folders)
{
    Engine::VirtualPlatform platform;
    const Engine::TypeRegistry types = AllTypes();
    Engine::Runtime runtime(platform, types, folders, AllScenes());
    std::vector<std::string> problems = runtime.GetWorld().GetContent().LoadEverything();
    return problems.empty() ? Engine::Localization::Current().CheckKeys() : problems;
}

} // namespace Quillmoor::Playtest
