// A component that plays one clip at a time.
#include "Engine/Audio/AudioSource.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Tween/Tweens.h"

#include <algorithm>

namespace Engine {

namespace {
// Keeps the clip and its settings, and drives a device voice that exists only from the first
// successful Play on. Until then the setters just store their values; creating the voice applies
// them and starts listening to the mixer, so that later group changes reach it too.
constexpr float LOWEST_PITCH = 0.01f;
}

void AudioSource::DeclareFields(Fields& fields)
{
    fields.Optional("clip", _clip);
    fields("group", _group);
    fields("volume", _volume);
    fields("pitch", _pitch);
    fields("loop", _loop);
}

void AudioSource::SetClip(const AudioClip* clip)
{
    if (clip != _clip) {
        // Also clears the pause, so that the next Play starts the new clip instead of resuming the
        // old one.
        Stop();
        _clip = clip;
    }
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = pitch;
    if (_voice) {
        // The voice gets at least the lowest pitch while _pitch keeps what was asked: after
        // SetPitch(0), Pitch() returns 0 and the voice plays at 0.01.
        _voice->SetPitch(std::max(LOWEST_PITCH, pitch));
    }
}

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    if (_voice) {
        _voice->SetLoop(loop);
    }
}

void AudioSource::Play()
{
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    if (!_voice) {
        CreateVoice();
    }
    if (std::exchange(_isPaused, false)) {
        _voice->Resume();
    } else {
        _voice->Start(*_clip);
    }
}

void AudioSource::Pause()
{
    if (IsPlaying()) {
        _voice->Pause();
        _isPaused = true;
    }
}

void AudioSource::Stop()
{
    _isPaused = false;
    if (_voice) {
        _voice->Stop();
    }
}

void AudioSource::CreateVoice()
{
    AudioSystem& audio = AudioSystem::Current();
    _voice = audio.Device().CreateVoice();
    SetPitch(_pitch);
    SetLoop(_loop);
    ApplyGain();
    Listen(audio.Mixer().Changed(), [this] { ApplyGain(); });
}

void AudioSource::ApplyGain()
{
    if (_voice) {
        // The two factors multiply: volume 0.5 in a group at -20 decibels gives 0.05.
        _voice->SetGain(_volume * AudioSystem::Current().Mixer().Gain(_group));
    }
}

Tween Tweens::Volume(AudioSource& source, float from, float to, const TweenSettings& settings)
{
    return Custom(source, from, to, settings, [&source](float volume) { source.SetVolume(volume); });
}

} // namespace Engine
