// A component that plays one clip at a time. Sound keeps to the real clock, whatever the time scale.
//
//     - AudioSource: {clip: effects/whispers, group: SFX, volume: 1, pitch: 1, loop: false}
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <memory>

namespace Engine {

class AudioSource : public Component {
public:
    void DeclareFields(Fields& fields) override;

    const AudioClip* Clip() const { return _clip; }
    // Another clip stops the source, and so will play from its beginning.
    void SetClip(const AudioClip* clip);
    float Volume() const { return _volume; }
    // From 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    void SetLoop(bool loop);

    // False while it is paused.
    bool IsPlaying() const { return _voice && _voice->IsPlaying(); }
    // Resumes a paused clip; otherwise starts it from its beginning. Nothing without a clip, or while disabled.
    void Play();
    void Pause();
    void Stop();

protected:
    void OnDisable() override { Stop(); }

private:
    void CreateVoice();
    void ApplyGain();

    const AudioClip* _clip = nullptr;
    MixerGroup _group = MixerGroup::SFX;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _isPaused = false;
    std::unique_ptr<Voice> _voice; // Made when it first plays.
};

namespace Tweens {
Tween Volume(AudioSource& source, float from, float to, const TweenSettings& settings);
}

} // namespace Engine
