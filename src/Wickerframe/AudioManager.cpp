// Pooled effects and narration, music channels and the mixer's volumes.
#include "Wickerframe/AudioManager.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Wickerframe {

using namespace Engine;

namespace {

// Plays clips on fixed pools of audio sources and turns linear volumes into mixer parameters.
// Setup must run first: it fetches the mixer and fills one pool each for effects, narration and
// music from the children of their containers. Effects and narration take the first idle source of
// their pool and share one on/off switch, while music is addressed by channel, which is the index
// in its pool. PlayMusic goes through PauseAllMusic, which halts the fade sequence that
// ResumeMusicChannel starts.
constexpr float QUIETEST_VOLUME = 0.0001f;

using Pool = std::vector<Ref<AudioSource>>;

// Looks at direct children only and keeps their order, so the third child of the music container
// becomes channel 2.
Pool SourcesOf(const SceneObject& container)
{
    Pool pool;
    for (const auto& child : container.Children()) {
        pool.emplace_back(child->GetComponent<AudioSource>());
    }
    return pool;
}

// A paused source is not playing either, so it counts as idle and may be given a new clip.
bool Idle(const AudioSource& source)
{
    return !source.IsPlaying();
}

auto Holding(const AudioClip* clip)
{
    return [clip](const AudioSource& source) { return source.Clip() == clip; };
}

auto Playing(const AudioClip* clip)
{
    return [clip](const AudioSource& source) { return source.Clip() == clip && source.IsPlaying(); };
}

// Gives the earliest match in pool order, or null when there is none.
AudioSource* First(const Pool& pool, const auto& matches)
{
    const auto found = std::ranges::find_if(pool, [&](const Ref<AudioSource>& source) { return matches(*source); });
    return found == pool.end() ? nullptr : found->Get();
}

// With all set, matches is not consulted and the operation reaches every source, whatever clip it
// holds; otherwise it reaches one source at most.
void ApplyToAllOrFirst(const Pool& pool, bool all, const auto& matches, void (AudioSource::*operation)())
{
    if (all) {
        for (const Ref<AudioSource>& source : pool) {
            (*source.*operation)();
        }
    } else if (AudioSource* source = First(pool, matches)) {
        (source->*operation)();
    }
}

void StartClip(AudioSource& source, const AudioClip* clip, bool loop)
{
    source.SetClip(clip);
    source.SetLoop(loop);
    source.Play();
}

} // namespace

void AudioManager::DeclareFields(Fields& fields)
{
    fields("sfxVolumeKey", _sfxVolumeKey);
    fields("musicVolumeKey", _musicVolumeKey);
    fields("dialoguesVolumeKey", _dialoguesVolumeKey);
    fields("narratorVolumeKey", _narratorVolumeKey);
    fields("volumeFactor", _volumeFactor);
    fields("soundEffectsTurnedOn", _soundEffectsTurnedOn);
    fields("musicTurnedOn", _musicTurnedOn);
    fields("soundEffectsContainer", _soundEffectsContainer);
    fields("narratorSoundContainer", _narratorSoundContainer);
    fields("musicContainer", _musicContainer);
}

void AudioManager::Setup()
{
    _mainMixer = &AudioSystem::Current().Mixer();
    _allsoundEffectAudioSources = SourcesOf(*_soundEffectsContainer);
    _allNarratorAudioSources = SourcesOf(*_narratorSoundContainer);
    _allmusicAudioSources = SourcesOf(*_musicContainer);
}

void AudioManager::SetSFXVolume(float value)
{
    SetVolume(_sfxVolumeKey, value);
    // Keeps the value as passed, since the clamp applies only to what goes to the mixer: 1.5 reads
    // back as 1.5 but sounds like 1.
    _sfxVolume = value;
}

void AudioManager::SetMusicVolume(float value)
{
    SetVolume(_musicVolumeKey, value);
    _musicVolume = value;
}

void AudioManager::SetDialoguesVolume(float value)
{
    SetVolume(_dialoguesVolumeKey, value);
    _dialoguesVolume = value;
}

void AudioManager::SetNarratorVolume(float value)
{
    SetVolume(_narratorVolumeKey, value);
    _narratorVolume = value;
}

void AudioManager::SetVolume(const std::string& key, float value)
{
    // Unlike std::clamp, this makes silence of a value that is not a number.
    const float volume = std::fmin(std::fmax(value, QUIETEST_VOLUME), 1.0f);
    // The logarithm needs a volume above zero, hence the floor. With the default factor of 20, 1
    // gives 0, 0.5 gives about -6, and 0 is raised to 0.0001 and gives 20 * -4 = -80.
    _mainMixer->SetParameter(key, _volumeFactor * std::log10(volume));
}

void AudioManager::PlaySoundEffect(const AudioClip* clip, bool loop, float pitch)
{
    if (AudioSource* source = First(_allsoundEffectAudioSources, Idle); source && _soundEffectsTurnedOn) {
        // Sources are reused, so the pitch of the last effect would otherwise carry over to this
        // one.
        source->SetPitch(pitch);
        StartClip(*source, clip, loop);
    }
}

void AudioManager::StopSoundEffect(const AudioClip* clip)
{
    if (AudioSource* source = First(_allsoundEffectAudioSources, Holding(clip)); source && _soundEffectsTurnedOn) {
        source->Stop();
    }
}

void AudioManager::PlaySoundInFrame(const Renderer& renderer, const AudioClip* clip, bool loop)
{
    if (renderer.IsVisible()) {
        PlaySoundEffect(clip, loop, 1);
    }
}

void AudioManager::PlayNarratorAudio(const AudioClip* clip, bool loop)
{
    if (AudioSource* source = First(_allNarratorAudioSources, Idle); source && _soundEffectsTurnedOn) {
        StartClip(*source, clip, loop);
    }
}

void AudioManager::StopNarratorAudio(const AudioClip* clip, bool allNarrator)
{
    if (_soundEffectsTurnedOn) {
        ApplyToAllOrFirst(_allNarratorAudioSources, allNarrator, Playing(clip), &AudioSource::Stop);
    }
}

void AudioManager::PauseNarratorAudio(const AudioClip* clip, bool allNarrator)
{
    if (_soundEffectsTurnedOn) {
        ApplyToAllOrFirst(_allNarratorAudioSources, allNarrator, Playing(clip), &AudioSource::Pause);
    }
}

// Searches by Holding, because a paused source no longer counts as playing and Playing would pass
// it over.
void AudioManager::ResumeNarratorAudio(const AudioClip* clip, bool allNarrator)
{
    if (_soundEffectsTurnedOn) {
        ApplyToAllOrFirst(_allNarratorAudioSources, allNarrator, Holding(clip), &AudioSource::Play);
    }
}

// Reuses the very source that plays clip, so the new clip, always looped, takes its place at once.
// Nothing happens when no narrator source is playing clip.
void AudioManager::SwitchPlayerRunning(const AudioClip* clip, const AudioClip* switchTo)
{
    if (AudioSource* source = First(_allNarratorAudioSources, Playing(clip)); source && _soundEffectsTurnedOn) {
        StartClip(*source, switchTo, true);
    }
}

void AudioManager::PlayMusic(const AudioClip* clip, int channel, bool loop)
{
    // Throws on a channel outside the pool before any music is paused. A negative channel throws
    // too, as the cast makes it huge.
    AudioSource& source = *_allmusicAudioSources.at(static_cast<std::size_t>(channel));
    PauseAllMusic();
    // A cross-fade that was halted midway may have left this source at a partial volume.
    source.SetVolume(1);
    StartClip(source, clip, loop);
}

void AudioManager::PauseAllMusic()
{
    // Comes first, or the fade would go on changing the volumes of paused sources.
    _fadeSequence.Stop();
    for (const Ref<AudioSource>& source : _allmusicAudioSources) {
        source->Pause();
    }
}

// A channel that matches no index starts nothing, yet the playing ones still fade out or stop.
// Other channels that are paused are left as they are.
void AudioManager::ResumeMusicChannel(int channel, float crossFadeDuration)
{
    const bool fades = crossFadeDuration > 0;
    const TweenSettings fade{crossFadeDuration, Ease::OutCubic};
    if (fades) {
        _fadeSequence = Sequence::Create(*this);
    }

    for (int k = 0; const Ref<AudioSource>& source : _allmusicAudioSources) {
        if (k++ == channel) {
            if (fades) {
                source->SetVolume(0); // The device may mix before the tween's first step.
                _fadeSequence.Group(Tweens::Volume(*source, 0, 1, fade));
            }
            source->Play();
        } else if (source->IsPlaying() && fades) {
            // The volume returns to 1 after the stop, because a later resume without a fade sets
            // no volume of its own. The callback copies the Ref, as it runs after the loop has
            // ended.
            _fadeSequence.Group(Tweens::Volume(*source, 1, 0, fade)).ChainCallback([source] {
                source->Stop();
                source->SetVolume(1);
            });
        } else if (source->IsPlaying()) {
            source->Stop();
        }
    }
}

void AudioManager::StopAllMusic()
{
    for (const Ref<AudioSource>& source : _allmusicAudioSources) {
        // Paused sources are passed over and so keep their place in the clip.
        if (source->IsPlaying()) {
            source->Stop();
        }
    }
}

} // namespace Wickerframe
