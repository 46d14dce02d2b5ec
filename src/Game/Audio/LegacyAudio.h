// What remains of the earlier campaign interface's sound. Nothing in the game's flow uses it.
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Wickerframe/AudioLibrary.h"

namespace Quillmoor {

// Holds interface clips behind read-only accessors, and beside them a music component that keeps
// its settings and a timed wait. The clips are plain pointers to const assets, null at first and
// filled by DeclareFields. The component's settings are public members read the same way, and its
// Start passes one of them on as the length of the wait.
class AudioLibraryUI : public Wickerframe::AudioLibrary {
public:
    void DeclareFields(Engine::Fields& fields) override;

    // Hands the pointer out unchecked, like the accessors below. The clips are optional, so a
    // caller has to allow for null.
    const Engine::AudioClip* AlarmIncomingWave() const { return _alarmIncomingWave; }
    const Engine::AudioClip* BasicClick() const { return _basicClick; }
    const Engine::AudioClip* BasicClickBack() const { return _basicClickBack; }
    const Engine::AudioClip* BasicClickNext() const { return _basicClickNext; }
    const Engine::AudioClip* HudExpanding() const { return _hudExpanding; }
    const Engine::AudioClip* RejectedClick() const { return _rejectedClick; }
    const Engine::AudioClip* GameSpeedSettingsSlow() const { return _gameSpeedSettingsSlow; }
    const Engine::AudioClip* GameSpeedSettingsNormal() const { return _gameSpeedSettingsNormal; }
    const Engine::AudioClip* GameSpeedSettingsFast() const { return _gameSpeedSettingsFast; }

private:
    const Engine::AudioClip* _alarmIncomingWave = nullptr;
    const Engine::AudioClip* _basicClick = nullptr;
    const Engine::AudioClip* _basicClickBack = nullptr;
    const Engine::AudioClip* _basicClickNext = nullptr;
    const Engine::AudioClip* _hudExpanding = nullptr;
    const Engine::AudioClip* _rejectedClick = nullptr;

    // Settings Sounds
    const Engine::AudioClip* _gameSpeedSettingsSlow = nullptr;
    const Engine::AudioClip* _gameSpeedSettingsNormal = nullptr;
    const Engine::AudioClip* _gameSpeedSettingsFast = nullptr;
};

// Plays nothing: MusicService chooses the music now.
class LevelMusicController : public Engine::Component {
public:
    // The values are written out, so reordering the names does not change them.
    enum class TypeOfLevelMusic { none = 0, Number = 1, Random = 2, Assigned = 3 };

    void DeclareFields(Engine::Fields& fields) override;
    // The body is empty, so a call changes neither the music nor the settings below.
    void PlayLevelMusic() {}

    // Passed unchanged to Delay by WaitForMusicStart.
    float musicStartTime = 1;
    TypeOfLevelMusic typeOfLevelMusic = TypeOfLevelMusic::none;
    int levelMusicNumber = 0;
    const Engine::AudioClip* musicClip = nullptr;

protected:
    void Start() override;

private:
    // Launched by Start and not awaited, so it is still waiting after Start has returned.
    Engine::Task<> WaitForMusicStart();
};

} // namespace Quillmoor
