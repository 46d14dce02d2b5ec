// The main menu's buttons.
#include "Game/Menu/MainMenuUI.h"

namespace Quillmoor {
namespace {
// Reports button clicks as options and plays the menu in and out. Setup connects the buttons to
// one stream. PlayShow lets clicks in only after its 0.2 s wait, while PlayHide shuts them out
// before its own.
constexpr float ANIMATION_DURATION = 0.2f;
}

void MainMenuUI::DeclareFields(Fields& fields)
{
    fields("newGameButton", _newGameButton);
    fields("continueButton", _continueButton);
    fields("settingsButton", _settingsButton);
    fields("quitButton", _quitButton);
    fields("wishlistButton", _wishlistButton);
    fields("steamLinkButton", _steamLinkButton);
    fields("discordLinkButton", _discordLinkButton);
    fields("xLinkButton", _xLinkButton);
    fields("mainMenuAnimator", _mainMenuAnimator);
    fields("graphicRaycaster", _graphicRaycaster);
}

void MainMenuUI::Setup(bool canContinueGame)
{
    // Setup adds listeners and removes none, so it is meant to run once per menu. The option is
    // captured by value because the listener outlives this call.
    const auto offer = [this](const Ref<Button>& button, Option option) {
        Listen(button->Clicked(), [this, option] { _optionSelected.Fire(option); });
    };
    offer(_newGameButton, Option::NewGame);
    offer(_continueButton, Option::Continue);
    offer(_settingsButton, Option::Settings);
    offer(_quitButton, Option::Quit);
    // Shares its option with the Steam link below, so a subscriber cannot tell the two buttons
    // apart.
    offer(_wishlistButton, Option::SteamLink);
    offer(_steamLinkButton, Option::SteamLink);
    offer(_discordLinkButton, Option::DiscordLink);
    offer(_xLinkButton, Option::XLink);
    _continueButton->Object().SetActive(canContinueGame);
}

Task<> MainMenuUI::PlayShow()
{
    // PlayHide leaves the object inactive, so it is woken before its animator is told to open.
    Object().SetActive(true);
    _mainMenuAnimator->SetBool(_enabledHashAnimation, true);
    co_await Delay(ANIMATION_DURATION);
    _graphicRaycaster->SetEnabled(true);
}

Task<> MainMenuUI::PlayHide()
{
    _graphicRaycaster->SetEnabled(false);
    _mainMenuAnimator->SetBool(_enabledHashAnimation, false);
    co_await Delay(ANIMATION_DURATION);
    Object().SetActive(false);
}

} // namespace Quillmoor
