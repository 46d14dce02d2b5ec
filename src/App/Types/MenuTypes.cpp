// The main menu, the settings screen and the shell around a playing scene.
#include "App/Types/Types.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Adventure/UI/ScrollsLabelUI.h"
#include "Game/Menu/DialogueMenuUI.h"
#include "Game/Menu/PrologueMessageBoxUI.h"

namespace Quillmoor {

void AddMenuTypes(TypeRegistry& types)
{
    types.AddComponents<DialogueMenuUI, PrologueMessageBoxUI>();
    types.AddComponents<GameUI, SceneTransitionUI, ScrollsLabelUI>();
}

} // namespace Quillmoor
