// The main menu, the settings screen and the shell around a playing scene.
#include "App/Types/Types.h"
#include "Game/Adventure/UI/PauseUI.h"
#include "Game/Adventure/UI/ScrollsLabelUI.h"
#include "Game/Menu/MainMenuDispatcherUI.h"

namespace Quillmoor {

void AddMenuTypes(TypeRegistry& types)
{
    types.AddComponents<MainMenuDispatcherUI, MainMenuUI, MenuFoxCharacter, DialogueMenuUI, PrologueMessageBoxUI>();
    types.AddComponents<SettingsScreenUI, SettingsDropdownUI, SettingsToggleUI, SettingsSliderUI>();
    types.AddComponents<GameUI, SceneTransitionUI, PauseButtonUI, PauseWindowUI, ScrollsLabelUI>();
}

} // namespace Quillmoor
