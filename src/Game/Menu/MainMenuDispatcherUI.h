// Carries out what the player chooses in the main menu.
#pragma once

#include "Engine/Platform/Device.h"
#include "Engine/Text/Text.h"
#include "Game/Adventure/UI/SceneTransitionUI.h"
#include "Game/Core/Save/SaveService.h"
#include "Game/Core/Services/AnalyticService.h"
#include "Game/Core/Services/LinkFollowService.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Core/Services/PrologueService.h"
#include "Game/Menu/DialogueMenuUI.h"
#include "Game/Menu/MainMenuUI.h"
#include "Game/Menu/PrologueMessageBoxUI.h"
#include "Game/Menu/SettingsScreenUI.h"

namespace Quillmoor {

// Joins the main menu, the settings screen and the question box to the services that do the work.
// The menu reports a choice, Select picks the step, and the step calls a service or opens another
// window. Services arrive through Inject, while widgets and templates are bound through
// DeclareFields.
class MainMenuDispatcherUI final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(SaveService& saveService, const PrologueService& prologueService, MusicService& musicService,
                LinkFollowService& linkFollowService, AnalyticService& analyticService,
                SceneTransitionUI& sceneTransition, IDevice& device);

private:
    void Awake() override;
    void Select(MainMenuUI::Option option);
    void StartNewGame();
    void OpenSettings();
    void AskToQuit();
    void OpenStore(AnalyticService::WishlistLocation location);

    // The service pointers are null until Inject and are not owned, so the services must outlive
    // this component and the callbacks it hands out.
    SaveService* _saveService = nullptr;
    const PrologueService* _prologueService = nullptr;
    MusicService* _musicService = nullptr;
    LinkFollowService* _linkFollowService = nullptr;
    AnalyticService* _analyticService = nullptr;
    SceneTransitionUI* _sceneTransition = nullptr;
    IDevice* _device = nullptr;

    Ref<MainMenuUI> _mainMenu;
    Ref<SettingsScreenUI> _settingsScreen;
    Ref<DialogueMenuUI> _dialogueMenu;
    Ref<Text> _versionTextMesh;
    // A template and not a box in the scene: AskToQuit makes a new child from it each time it
    // asks.
    Template<PrologueMessageBoxUI> _prologueExitMessageTemplate;
    Template<PrologueMessageBoxUI> _prologueStartupMessageTemplate;
};

} // namespace Quillmoor
