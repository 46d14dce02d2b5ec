// The map scene, its templates and its scripts.
#include "App/Types/Types.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Core/MapInstaller.h"
#include "Game/Map/Scenario/LastChapterPrologueMapScenario.h"
#include "Game/Map/Scenario/TutorialMapScenarios.h"
#include "Game/Map/UI/MapChapterCounterUI.h"
#include "Game/Map/UI/MapTutorialScreenUI.h"
#include "Game/Map/UI/TutorialPointerUI.h"
#include "Game/Map/World/LocationMap.h"
#include "Game/Map/World/MapCamera.h"
#include "Game/Map/World/MapFoxPawn.h"
#include "Game/Map/World/MapPointsConnectionSpline.h"

namespace Quillmoor {

// Adds the map's start-up, its world and interface components and the configs of its scenarios to
// the registry that AllTypes passes in. MapBootstrap alone brings a function along; the other
// components are given as types, and the configs as types with keys.
void AddMapTypes(Engine::TypeRegistry& types)
{
    // The Setup pointer goes in through the single form, so MapBootstrap stays out of the lists
    // below.
    types.AddComponent<MapBootstrap>(&MapBootstrap::Setup);
    types.AddComponents<MapInstaller, MapCamera, MapFoxPawn>();
    types.AddComponents<MapChapterCounterUI, MapTutorialScreenUI, TutorialPointerUI>();
    types.AddComponents<LocationMap, LocationMapPointsContainer, LocationMapPointsConnectionsContainer>();
    types.AddComponents<MapPoint, MapPointView, MapPointsConnectionSpline, MapSplineDot>();

    // The three keys share one prefix and end in the class's own name.
    types.AddAsset<TutorialMapScenarioConfig>("Configs/Scenario/Map/TutorialMapScenarioConfig");
    types.AddAsset<TutorialPrologueMapScenarioConfig>("Configs/Scenario/Map/TutorialPrologueMapScenarioConfig");
    types.AddAsset<LastChapterPrologueMapScenarioConfig>("Configs/Scenario/Map/LastChapterPrologueMapScenarioConfig");
}

} // namespace Quillmoor
