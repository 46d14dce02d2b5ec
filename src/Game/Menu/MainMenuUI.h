// The main menu's buttons, and the fox who sits beside them.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Widgets.h"
#include "Game/Common.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"

namespace Quillmoor {

// Offers the main menu as a stream of chosen options with calls to show and hide it, leaving what
// an option does to the subscriber. Setup must run before any click is reported. The second
// component puts a character into its menu idle at the start and shares no state with the menu.
class MainMenuUI final : public Component {
public:
    enum class Option { NewGame, Continue, Settings, Quit, SteamLink, DiscordLink, XLink };

    void DeclareFields(Fields& fields) override;

    // Handed out as a const Stream, so others subscribe while firing stays with the private
    // Subject.
    const Stream<Option>& OptionSelected() const { return _optionSelected; }

    void Setup(bool canContinueGame);
    // Setup does not touch this button, so its visibility has to be decided separately.
    void ShowQuitButton(bool isShown) { _quitButton->Object().SetActive(isShown); }
    // Both animate in the background.
    void Show() { PlayShow().Forget(); }
    // Returns before the menu is gone; the object turns inactive 0.2 s later.
    void Hide() { PlayHide().Forget(); }

private:
    Task<> PlayShow();
    Task<> PlayHide();

    Ref<Button> _newGameButton;
    Ref<Button> _continueButton;
    Ref<Button> _settingsButton;
    Ref<Button> _quitButton;
    Ref<Button> _wishlistButton;
    Ref<Button> _steamLinkButton;
    Ref<Button> _discordLinkButton;
    Ref<Button> _xLinkButton;
    Ref<Animator> _mainMenuAnimator;
    Ref<GraphicRaycaster> _graphicRaycaster;

    Subject<Option> _optionSelected;
    const AnimatorKey _enabledHashAnimation{"Enabled"};
};

class MenuFoxCharacter final : public Component {
public:
    void DeclareFields(Fields& fields) override { fields("characterController", _characterController); }

private:
    void Start() override { _characterController->SetFoxMenuIdle(); }

    Ref<CharacterInteractionController> _characterController;
};

} // namespace Quillmoor
