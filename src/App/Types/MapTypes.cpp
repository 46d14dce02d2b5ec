// The map scene, its templates and its scripts.
#include "App/Types/Types.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Game/Map/UI/MapTutorialScreenUI.h"
#include "Game/Map/UI/TutorialPointerUI.h"
#include "Game/Map/World/MapCamera.h"

namespace Quillmoor {

void AddMapTypes(Engine::TypeRegistry& types)
{
    types.AddComponents<MapCamera, MapTutorialScreenUI, TutorialPointerUI>();
}

} // namespace Quillmoor
