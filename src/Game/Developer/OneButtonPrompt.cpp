// The earlier campaign interface's prompts.
#include "Game/Developer/OneButtonPrompt.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Time.h"
#include "Game/Audio/Sounds.h"
#include "Game/Core/SessionService.h"
#include "Game/Input/InputService.h"

namespace Quillmoor {

namespace {

// Shows a prompt with one button and runs its action some time after the button is pressed.
// SetUpPrompt fills the display, subscribes to the button and triggers the intro; a press goes
// through OnAcceptPressed to Close, which plays the closing sound, runs the action and then
// destroys the object. A count of showings tells a waiting Close whether the prompt has been set
// up again. The settings variant overrides the display and accept steps to bind the volume sliders
// and to hold the time scale at 0 while it is open.
constexpr float CLOSE_SOUND_DELAY = 0.2f;
// The delays add up: the action runs 0.2 + 1 = 1.2 after the press, and the object is destroyed at
// 2.2.
constexpr float ACTION_DELAY = 1;
constexpr float DESTROY_DELAY = 1;

} // namespace

void OneButtonPrompt::DeclareFields(Fields& fields)
{
    fields("animator", _animator);
    fields("acceptButton", _acceptButton);
    fields("title", _title);
    fields("info", _info);
    fields("buttonText", _buttonText);
    fields("audioPopup", _audioPopup);
    fields("audioClose", _audioClose);
    fields("audioAccept", _audioAccept);
    fields("popUpTimeing", _popUpTimeing);
}

void OneButtonPrompt::SetUpPrompt(Action onAccept, const std::string& info, const std::string& title,
                                  const std::string& acceptText)
{
    // Lets a prompt that is reused while it closes accept a press again.
    _closing = false;
    _onAccept = std::move(onAccept);
    ++_timesShown;
    PlayPopup().Forget();
    SetDisplay(info, title, acceptText); // NOLINT(readability-suspicious-call-argument)
    _accepting = _acceptButton->Clicked().Subscribe([this] { OnAcceptPressed(); }, OwnScope());
    _animator->SetTrigger(AnimatorKey(INTRO_ANIM));
}

void OneButtonPrompt::SetDisplay(const std::string& title, const std::string& info, const std::string& acceptText)
{
    _title->SetText(title);
    _info->SetText(info);
    _buttonText->SetText(acceptText);
}

void OneButtonPrompt::OnAcceptPressed()
{
    // Further presses during the closing waits would otherwise run the action again.
    if (_closing) {
        return;
    }
    _animator->SetTrigger(AnimatorKey(OUTRO_ANIM));
    _closing = true;
    PlayEffect(_audioAccept);
    // Close takes its own copy of the action, since a new SetUpPrompt may replace _onAccept during
    // the waits.
    Close(_onAccept).Forget();
}

Task<> OneButtonPrompt::PlayPopup()
{
    co_await Delay(_popUpTimeing);
    PlayEffect(_audioPopup);
}

// A prompt that is set up again while it closes still runs the action that was accepted, and then stays.
Task<> OneButtonPrompt::Close(Action onAccept)
{
    // Must be read before the first wait. If showing 1 is accepted and the prompt is set up again
    // meanwhile, the count is 2 at the end, and the object stays.
    const int showing = _timesShown;
    co_await Delay(CLOSE_SOUND_DELAY);
    PlayEffect(_audioClose);
    co_await Delay(ACTION_DELAY);
    // The action may be empty, as it is from ShowSettingsPrompt, and calling an empty
    // std::function throws.
    if (onAccept) {
        onAccept();
    }
    co_await Delay(DESTROY_DELAY);
    if (showing == _timesShown) {
        _closing = false;
        Object().Destroy();
    }
}

void SettingsPrompt::DeclareFields(Fields& fields)
{
    OneButtonPrompt::DeclareFields(fields);
    fields("musicSlider", _musicSlider);
    fields("soundSlider", _soundSlider);
    fields("narratorSlider", _narratorSlider);
    fields("infoButton", _infoButton);
}

void SettingsPrompt::Inject(SessionService& sessionService, IInputService& inputService)
{
    _sessionService = &sessionService;
    _inputService = &inputService;
}

void SettingsPrompt::SetDisplay(const std::string&, const std::string&, const std::string&)
{
    Bind(*_musicSlider, Audio().MusicVolume(), [](float volume) { Audio().SetMusicVolume(volume); });
    Bind(*_soundSlider, Audio().SFXVolume(), [](float volume) { Audio().SetSFXVolume(volume); });
    Bind(*_narratorSlider, Audio().NarratorVolume(), [](float volume) { Audio().SetNarratorVolume(volume); });
    _listeners.Add(_infoButton->Clicked().Subscribe([this] { OnInfoButtonClicked(); }, OwnScope()));
    Time::SetScale(0);
}

void SettingsPrompt::OnAcceptPressed()
{
    // From here on the sliders no longer change the volumes, though the prompt stays until its
    // closing ends.
    _listeners.Clear();
    Time::SetScale(1);
    OneButtonPrompt::OnAcceptPressed();
}

void SettingsPrompt::OnInfoButtonClicked()
{
    // This way out does not pass through OnAcceptPressed, so it has to restore the time scale
    // itself.
    Time::SetScale(1);
    _inputService->Disable();
    _sessionService->FinishSession();
}

void SettingsPrompt::Bind(Slider& slider, float volume, std::function<void(float)> setVolume)
{
    // The value is set before subscribing, so the new listener does not hear this first change.
    slider.SetValue(volume);
    _listeners.Add(slider.ValueChanged().Subscribe(std::move(setVolume), OwnScope()));
}

} // namespace Quillmoor
