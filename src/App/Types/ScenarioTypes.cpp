// Stage scripts, dialogue and their screens and effects.
#include "App/Types/Types.h"
#include "Game/Adventure/UI/AdventureTutorialScreenUI.h"
#include "Game/Scenario/DialogueScreenUI.h"
#include "Game/Scenario/RescueEffects.h"
#include "Game/Scenario/Scripts/PrologueScenarios.h"
#include "Game/Scenario/Scripts/TalkingScenarios.h"
#include "Game/Scenario/Scripts/Tutorial01.h"
#include "Game/Scenario/Scripts/Tutorial02.h"
#include "Game/Scenario/Scripts/Tutorial03.h"
#include "Game/TextEffects/TypewriterAudio.h"

namespace Quillmoor {

// Adds the dialogue and scenario configs, then the screens and effects that go with them, to the
// registry that AllTypes passes in. Each config is a type of its own with its own key, so a
// further scenario config takes both a class and an entry here.
void AddScenarioTypes(Engine::TypeRegistry& types)
{
    types.AddAsset<DialogueConfig>("Configs/Game/DialogueConfig");
    // From here to the last asset, each key is the class name behind Configs/Scenario/Adventure/.
    // The map's scenario configs use Configs/Scenario/Map/ instead and are added by AddMapTypes.
    types.AddAsset<Tutorial01_ScenarioConfig>("Configs/Scenario/Adventure/Tutorial01_ScenarioConfig");
    types.AddAsset<Tutorial02_ScenarioConfig>("Configs/Scenario/Adventure/Tutorial02_ScenarioConfig");
    types.AddAsset<Tutorial03_ScenarioConfig>("Configs/Scenario/Adventure/Tutorial03_ScenarioConfig");
    types.AddAsset<Tutorial04_ScenarioConfig>("Configs/Scenario/Adventure/Tutorial04_ScenarioConfig");
    types.AddAsset<Shop_ScenarioConfig>("Configs/Scenario/Adventure/Shop_ScenarioConfig");
    types.AddAsset<BossOddScientist_ScenarioConfig>("Configs/Scenario/Adventure/BossOddScientist_ScenarioConfig");
    types.AddAsset<PrologueTutorialWithDoc_ScenarioConfig>(
        "Configs/Scenario/Adventure/PrologueTutorialWithDoc_ScenarioConfig");
    types.AddAsset<PrologueFinal_ScenarioConfig>("Configs/Scenario/Adventure/PrologueFinal_ScenarioConfig");

    types.AddComponents<AdventureTutorialScreenUI, DialogueScreenUI, DialogueBoxUI, TypewriterAudio>();
    types.AddComponents<BigRabbitNPC, BigRabbitMessagesEffect>();
}

} // namespace Quillmoor
