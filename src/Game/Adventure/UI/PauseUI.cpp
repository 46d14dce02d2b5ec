// The pause button, and the modal window that it opens.
#include "Game/Adventure/UI/PauseUI.h"

#include "Engine/Core/Time.h"
#include "Game/Audio/Sounds.h"

namespace Quillmoor {

// A click on the pause button makes a window through IGameUI and shows it at once, which stops
// game time and tells the web service that play has stopped. The window is left in one of two
// ways: Hide resumes play and destroys it, while LeaveRun restores the time scale and hands over
// to the session service. The pointers set by Inject must be in place before either button is
// clicked.
void PauseWindowUI::DeclareFields(Fields& fields)
{
    fields("graphicRaycaster", _graphicRaycaster);
    fields("settingsButton", _settingsButton);
    fields("exitButton", _exitButton);
    fields("closeButton", _closeButton);
    fields("settingsScreenTemplate", _settingsScreenTemplate);
}

void PauseWindowUI::Inject(SessionService& sessionService, IInputService& inputService, IGameUI& gameUI,
                           WebService& webService)
{
    _sessionService = &sessionService;
    _inputService = &inputService;
    _gameUI = &gameUI;
    _webService = &webService;
}

PauseWindowUI& PauseWindowUI::Show()
{
    _webService->GameplayStop();
    Time::SetScale(0);
    Object().SetActive(true);
    PlayEffect(UISounds().Click2);
    return *this;
}

void PauseWindowUI::Hide()
{
    _webService->GameplayStart();
    // Sets 1 whatever the scale was before Show, so a changed game speed does not survive a pause.
    Time::SetScale(1);
    // It hangs from the scene's root rather than from this window, and nobody else would ever use it again.
    if (_settingsScreen) {
        _settingsScreen->Object().Destroy();
    }
    Object().Destroy();
    PlayEffect(UISounds().Click2);
}

void PauseWindowUI::Awake()
{
    Listen(_closeButton->Clicked(), [this] { Hide(); });
    Listen(_settingsButton->Clicked(), [this] { OpenSettings(); });
    Listen(_exitButton->Clicked(), [this] { LeaveRun(); });
}

void PauseWindowUI::OpenSettings()
{
    // Made on the first opening and kept, so later clicks show the same screen again.
    if (!_settingsScreen) {
        _settingsScreen = _gameUI->CreateWithInjection(_settingsScreenTemplate);
    }
    PlayEffect(UISounds().Click);
    // Keeps clicks from reaching this window's buttons beneath the settings, until the callback
    // given to Show turns them on again.
    _graphicRaycaster->SetEnabled(false);
    _settingsScreen->Show([this] { _graphicRaycaster->SetEnabled(true); });
}

void PauseWindowUI::LeaveRun()
{
    PlayEffect(UISounds().Click);
    // Undoes the 0 set by Show, because this way out does not pass through Hide.
    Time::SetScale(1);
    _inputService->Disable();
    _sessionService->FinishSession();
}

void PauseButtonUI::DeclareFields(Fields& fields)
{
    fields("button", _button);
    fields("pauseWindowTemplate", _pauseWindowTemplate);
}

void PauseButtonUI::Awake()
{
    Listen(_button->Clicked(), [this] { _gameUI->CreateWithInjection(_pauseWindowTemplate).Show(); });
}

} // namespace Quillmoor
