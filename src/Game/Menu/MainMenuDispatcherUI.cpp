// Carries out what the player chooses in the main menu.
#include "Game/Menu/MainMenuDispatcherUI.h"

#include "Game/Audio/Sounds.h"

namespace Quillmoor {

// Turns the menu's options into actions: starting or continuing a game, opening the settings,
// quitting and following links. Awake sets up the menu and subscribes Select, which sends each
// option to its own step. Inject must run before Awake, which already uses the services.
void MainMenuDispatcherUI::DeclareFields(Fields& fields)
{
    fields("mainMenu", _mainMenu);
    fields("settingsScreen", _settingsScreen);
    fields("dialogueMenu", _dialogueMenu);
    fields("versionTextMesh", _versionTextMesh);
    fields("prologueExitMessageTemplate", _prologueExitMessageTemplate);
    fields("prologueStartupMessageTemplate", _prologueStartupMessageTemplate);
}

void MainMenuDispatcherUI::Inject(SaveService& saveService, const PrologueService& prologueService,
                                  MusicService& musicService, LinkFollowService& linkFollowService,
                                  AnalyticService& analyticService, SceneTransitionUI& sceneTransition, IDevice& device)
{
    _saveService = &saveService;
    _prologueService = &prologueService;
    _musicService = &musicService;
    _linkFollowService = &linkFollowService;
    _analyticService = &analyticService;
    _sceneTransition = &sceneTransition;
    _device = &device;
}

void MainMenuDispatcherUI::Awake()
{
    _sceneTransition->Clear(); // The run may have been left while a cover was under way.
    _musicService->PlayMainMenu();
    Listen(_mainMenu->OptionSelected(), [this](MainMenuUI::Option option) { Select(option); });
    _mainMenu->Setup(_saveService->CanContinueGame());
    _mainMenu->ShowQuitButton(_prologueService->IsPrologue());
    _versionTextMesh->SetText("V " + _device->Version());
}

void MainMenuDispatcherUI::Select(MainMenuUI::Option option)
{
    using enum MainMenuUI::Option;
    // The menu's own buttons click; the links, which leave for a page, do not.
    if (option != SteamLink && option != DiscordLink && option != XLink) {
        PlayEffect(UISounds().Click);
    }
    switch (option) {
    case NewGame:
        StartNewGame();
        break;
    case Continue:
        _saveService->ContinueGame();
        break;
    case Settings:
        OpenSettings();
        break;
    case Quit:
        AskToQuit();
        break;
    // The wishlist button and the Steam button both arrive as this option, so both are tracked as
    // MainMenu.
    case SteamLink:
        OpenStore(AnalyticService::WishlistLocation::MainMenu);
        break;
    case DiscordLink:
        _linkFollowService->OpenDiscordPage();
        break;
    case XLink:
        _linkFollowService->OpenXPage();
        break;
    }
}

void MainMenuDispatcherUI::StartNewGame()
{
    // With no game to continue there is nothing to ask about. Otherwise the dialogue comes first,
    // and a refusal leaves the save service untouched.
    if (!_saveService->CanContinueGame()) {
        _saveService->StartNewGame();
        return;
    }
    _dialogueMenu->Show([this](bool isAccepted) {
        if (isAccepted) {
            _saveService->StartNewGame();
        }
    });
}

void MainMenuDispatcherUI::OpenSettings()
{
    _mainMenu->Hide();
    // The settings screen calls back as its closing starts, so the menu's 0.2 s opening runs
    // alongside the screen's 0.4 s closing.
    _settingsScreen->Show([this] { _mainMenu->Show(); });
}

void MainMenuDispatcherUI::AskToQuit()
{
    // The same test by which Awake shows the quit button.
    if (!_prologueService->IsPrologue()) {
        return;
    }
    PrologueMessageBoxUI& box = _prologueExitMessageTemplate.Instantiate({.parent = &Object()});
    // Every result but Wishlist quits, so Ok and Exit act alike. The callback does not hide the
    // box: after a visit to the store it is still open, and the player can still choose to leave.
    box.Setup([this](PrologueMessageBoxUI&, PrologueMessageBoxUI::Result result) {
        if (result == PrologueMessageBoxUI::Result::Wishlist) {
            OpenStore(AnalyticService::WishlistLocation::End);
        } else {
            _device->Quit();
        }
    });
}

void MainMenuDispatcherUI::OpenStore(AnalyticService::WishlistLocation location)
{
    // The location tells where the store was opened from: MainMenu for the menu's buttons, End for
    // the exit box.
    _analyticService->TrackWishlist(location);
    _linkFollowService->OpenSteamPage();
}

} // namespace Quillmoor
