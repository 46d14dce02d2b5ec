// What the stage shows over its cards: hints, the progress strip, the tint and the camera's effects.
#include "App/Types/Types.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Game/Adventure/UI/ProgressNavigatorUI.h"
#include "Game/Hints/CardPopupHintUI.h"
#include "Game/Hints/PopupHintsContainerUI.h"
#include "Game/Scenario/BlackScenarioTint.h"
#include "Game/Utils/CameraEffectsService.h"

namespace Quillmoor {

void AddHintTypes(TypeRegistry& types)
{
    types.AddComponents<FullCardHint, CardDescriptionHint, LocalizedStringHint>();
    types.AddComponents<PopupHintsContainerUI, CardPopupHintUI, CardPopupHintElementUI, PopupCardResolveHintUI>();
    types.AddComponents<ProgressNavigatorUI, ProgressNavigatorItemUI>();
    types.AddComponents<BlackScenarioTint, CameraEffectsService>();
}

} // namespace Quillmoor
