// What only the developer scenes hold.
#include "App/Types/Types.h"
#include "Engine/Platform/Pointer.h"
#include "Engine/UI/UserInterface.h"
#include "Game/Interactable/Creatures/PlaygroundInteractionController.h"
#include "Game/Utils/CameraProjectionController.h"

namespace Quillmoor {

void AddDeveloperTypes(Engine::TypeRegistry& types)
{
    types.AddComponents<PlaygroundInteractionController, PlaygroundClickPlane, CameraProjectionController>();
}

} // namespace Quillmoor
