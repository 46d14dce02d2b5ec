// The earlier campaign interface's prompt, and its variant with the volumes.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Widgets.h"
#include "Game/Common.h"

#include <functional>

namespace Engine {
class AudioClip;
}

namespace Quillmoor {

class IInputService;
class SessionService;

class OneButtonPrompt : public Component {
public:
    using Action = std::function<void()>;

    void DeclareFields(Fields& fields) override;

    // `info` is shown as the heading and `title` as the body; every caller counts on that.
    void SetUpPrompt(Action onAccept, const std::string& info, const std::string& title, const std::string& acceptText);
    virtual void SetDisplay(const std::string& title, const std::string& info, const std::string& acceptText);
    virtual void OnAcceptPressed();

private:
    static constexpr const char* INTRO_ANIM = "Intro";
    static constexpr const char* OUTRO_ANIM = "Outro";

    Task<> PlayPopup();
    Task<> Close(Action onAccept);

    Ref<Animator> _animator;
    Ref<Button> _acceptButton;
    Ref<Text> _title;
    Ref<Text> _info;
    Ref<Text> _buttonText;
    const AudioClip* _audioPopup = nullptr;
    const AudioClip* _audioClose = nullptr;
    const AudioClip* _audioAccept = nullptr;
    float _popUpTimeing = 0.2f;

    Action _onAccept;
    bool _closing = false;
    int _timesShown = 0;
    Subscription _accepting;
};

// Pauses the game. Its sliders set the mixer alone, so nothing is saved.
class SettingsPrompt final : public OneButtonPrompt {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(SessionService& sessionService, IInputService& inputService);

    void SetDisplay(const std::string& title, const std::string& info, const std::string& acceptText) override;
    void OnAcceptPressed() override;
    // Leaves the run for the main menu.
    void OnInfoButtonClicked();

private:
    void Bind(Slider& slider, float volume, std::function<void(float)> setVolume);

    SessionService* _sessionService = nullptr;
    IInputService* _inputService = nullptr;
    Ref<Slider> _musicSlider;
    Ref<Slider> _soundSlider;
    Ref<Slider> _narratorSlider;
    Ref<Button> _infoButton;

    CompositeDisposable _listeners;
};

} // namespace Quillmoor
