// What only the developer scenes hold.
#include "App/Types/Types.h"
#include "Engine/Platform/Pointer.h"
#include "Engine/UI/UserInterface.h"
#include "Game/Developer/CampaignPanel.h"
#include "Game/Developer/LocalizationController.h"
#include "Game/Developer/TESTNavigationUI.h"
#include "Game/Interactable/Creatures/PlaygroundInteractionController.h"
#include "Game/Utils/CameraProjectionController.h"

namespace Quillmoor {

// Adds only components, and no assets, for the developer scenes. AllTypes calls it without a
// condition, last of all, so these types are in the registry of an ordinary game too, just as
// AllScenes holds the developer scenes.
void AddDeveloperTypes(Engine::TypeRegistry& types)
{
    types.AddComponents<PlaygroundInteractionController, PlaygroundClickPlane, CameraProjectionController>();
    types.AddComponents<CampaignManager, CampaignManagerChapter1, CampaignPanel, OneButtonPrompt, SettingsPrompt>();
    types.AddComponents<LocalizationController, TESTNavigationUI, DeckCounterSpawner>();
}

} // namespace Quillmoor
