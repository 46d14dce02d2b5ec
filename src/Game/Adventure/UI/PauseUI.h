// The pause button, and the modal window that it opens.
#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Widgets.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Core/Services/WebService.h"
#include "Game/Core/SessionService.h"
#include "Game/Input/InputService.h"
#include "Game/Menu/SettingsScreenUI.h"

namespace Quillmoor {

// Declares the pause window and the button that makes it from a template. The services arrive
// through Inject and are held as plain pointers that neither class owns, so they must outlive
// both. Show and Hide form a pair, and since Hide destroys the object, a window serves for one
// pause and the next click makes another.
class PauseWindowUI final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(SessionService& sessionService, IInputService& inputService, IGameUI& gameUI, WebService& webService);

    // Stops game time.
    PauseWindowUI& Show();
    // Resumes the game and destroys the window.
    void Hide();

private:
    void Awake() override;
    void OpenSettings();
    // Ends the run instead of resuming it: restores the time scale, disables input and finishes
    // the session.
    void LeaveRun();

    SessionService* _sessionService = nullptr;
    IInputService* _inputService = nullptr;
    IGameUI* _gameUI = nullptr;
    WebService* _webService = nullptr;

    Ref<GraphicRaycaster> _graphicRaycaster;
    Ref<Button> _settingsButton;
    Ref<Button> _exitButton;
    Ref<Button> _closeButton;
    Template<SettingsScreenUI> _settingsScreenTemplate;

    // Empty until the settings are first opened, which is why Hide tests it before destroying it.
    Ref<SettingsScreenUI> _settingsScreen;
};

class PauseButtonUI final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(IGameUI& gameUI) { _gameUI = &gameUI; }

private:
    void Awake() override;

    IGameUI* _gameUI = nullptr;
    Ref<Button> _button;
    Template<PauseWindowUI> _pauseWindowTemplate;
};

} // namespace Quillmoor
