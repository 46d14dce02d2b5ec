// The one audio manager of the application, with the game's sound libraries.
#pragma once

#include "Game/Audio/SoundLibraries.h"
#include "Wickerframe/AudioManager.h"

namespace Quillmoor {

// Three libraries share a name with their accessor, hence `class` before their types.
class QuillmoorAudioManager : public Wickerframe::AudioManager {
public:
    // The first copy to wake, until it is destroyed. Later copies remove themselves.
    static QuillmoorAudioManager* Instance() { return _instance; }

    void DeclareFields(Engine::Fields& fields) override;

    const CreatureAudioLibrary& BramblewoodCreatureAudioLibrary() const { return *bramblewoodCreatureAudioLibrary; }
    const CreatureAudioLibrary& EnemyCreatureAudioLibrary() const { return *enemyCreatureAudioLibrary; }
    const class BasicCardSounds& BasicCardSounds() const { return *_basicCardSounds; }
    const class UISounds& UISounds() const { return *_uiSounds; }
    const class GameSounds& GameSounds() const { return *_gameSounds; }
    const MusicLibrary& Musics() const { return *_musics; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline QuillmoorAudioManager* _instance = nullptr;

    const CreatureAudioLibrary* bramblewoodCreatureAudioLibrary = nullptr;
    const CreatureAudioLibrary* enemyCreatureAudioLibrary = nullptr;
    const class BasicCardSounds* _basicCardSounds = nullptr;
    const class UISounds* _uiSounds = nullptr;
    const class GameSounds* _gameSounds = nullptr;
    const MusicLibrary* _musics = nullptr;
};

} // namespace Quillmoor
