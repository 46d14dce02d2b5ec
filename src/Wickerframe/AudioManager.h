// Plays effects and narration on pools of sources and music on numbered channels, and sets the mixer's volumes.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class Renderer;
} // namespace Engine

namespace Wickerframe {

class AudioManager : public Engine::Component {
public:
    void DeclareFields(Engine::Fields& fields) override;
    // Fills the pools from the containers' children. Due before anything else.
    virtual void Setup();

    bool SoundEffectsTurnedOn() const { return _soundEffectsTurnedOn; }
    bool MusicTurnedOn() const { return _musicTurnedOn; }

    // Volumes are linear, from 0 to 1.
    float SFXVolume() const { return _sfxVolume; }
    float MusicVolume() const { return _musicVolume; }
    float DialoguesVolume() const { return _dialoguesVolume; }
    float NarratorVolume() const { return _narratorVolume; }
    void SetSFXVolume(float value);
    void SetMusicVolume(float value);
    void SetDialoguesVolume(float value);
    void SetNarratorVolume(float value);
    void SetVolume(const std::string& key, float value);

    // Dropped when every effect source is busy.
    void PlaySoundEffect(const Engine::AudioClip* clip, bool loop, float pitch);
    void StopSoundEffect(const Engine::AudioClip* clip);
    // Plays only if a camera sees the renderer.
    void PlaySoundInFrame(const Engine::Renderer& renderer, const Engine::AudioClip* clip, bool loop);

    // Dropped when every narrator source is busy.
    void PlayNarratorAudio(const Engine::AudioClip* clip, bool loop);
    void StopNarratorAudio(const Engine::AudioClip* clip, bool allNarrator);
    void PauseNarratorAudio(const Engine::AudioClip* clip, bool allNarrator);
    void ResumeNarratorAudio(const Engine::AudioClip* clip, bool allNarrator);
    void SwitchPlayerRunning(const Engine::AudioClip* clip, const Engine::AudioClip* switchTo);

    // Pauses all music first. A clip that the channel holds paused carries on; any other starts from its beginning.
    void PlayMusic(const Engine::AudioClip* clip, int channel, bool loop);
    // Also halts a cross-fade where it stands.
    void PauseAllMusic();
    // Stops the other channels, after a cross-fade in game time when its duration is above 0.
    void ResumeMusicChannel(int channel, float crossFadeDuration);
    void StopAllMusic();

private:
    using Pool = std::vector<Engine::Ref<Engine::AudioSource>>;

    Engine::AudioMixer* _mainMixer = nullptr;
    std::string _sfxVolumeKey = "SFXVolume";
    std::string _musicVolumeKey = "MusicVolume";
    std::string _dialoguesVolumeKey = "DialoguesVolume";
    std::string _narratorVolumeKey = "NarratorVolume";
    float _volumeFactor = 20;
    bool _soundEffectsTurnedOn = true;
    bool _musicTurnedOn = true;
    Engine::Ref<Engine::SceneObject> _soundEffectsContainer;
    Engine::Ref<Engine::SceneObject> _narratorSoundContainer;
    Engine::Ref<Engine::SceneObject> _musicContainer;

    Pool _allsoundEffectAudioSources;
    Pool _allNarratorAudioSources;
    Pool _allmusicAudioSources;
    float _sfxVolume = 1;
    float _musicVolume = 1;
    float _dialoguesVolume = 1;
    float _narratorVolume = 1;
    Engine::Sequence _fadeSequence;
};

} // namespace Wickerframe
