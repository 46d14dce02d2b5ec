// Loads everything, and then runs the checks.
#include "Check/ContentCheck.h"

#include "App/SceneTable.h"
#include "App/Types/Types.h"
#include "Check/Checks.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/VirtualPlatform.h"

namespace Quillmoor::Playtest {

std::vector<std::string> CheckContent(const Folders& folders)
{
    VirtualPlatform platform;
    const TypeRegistry types = AllTypes();
    Runtime runtime(platform, types, folders, AllScenes());
    std::vector<std::string> problems = runtime.GetWorld().GetContent().LoadEverything();
    if (!problems.empty()) {
        return problems; // The rules cannot be put to what has been read only in part.
    }

    Findings findings(runtime.GetWorld());
    for (const auto check : {CheckCards, CheckPoints, CheckMaps, CheckDialogues, CheckTutorials, CheckScenes}) {
        check(findings);
    }
    for (const std::vector<std::string>& found :
         {findings.Problems(), Localization::Current().CheckKeys(), CheckTranslations(folders.content / "locale")}) {
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

} // namespace Quillmoor::Playtest
