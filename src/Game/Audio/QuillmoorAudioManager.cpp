// The one audio manager of the application.
#include "Game/Audio/QuillmoorAudioManager.h"

#include "Engine/Assets/Fields.h"

namespace Quillmoor {

// Reads the game's sound libraries on top of the base manager's own fields, and keeps one live
// manager in the static _instance. The first copy to wake survives scene loads, records itself and
// is set up, while a later copy destroys itself before any of that.
void QuillmoorAudioManager::DeclareFields(Engine::Fields& fields)
{
    AudioManager::DeclareFields(fields);
    fields("bramblewoodCreatureAudioLibrary", bramblewoodCreatureAudioLibrary);
    fields("enemyCreatureAudioLibrary", enemyCreatureAudioLibrary);
    fields("basicCardSounds", _basicCardSounds);
    fields("uiSounds", _uiSounds);
    fields("gameSounds", _gameSounds);
    fields("musics", _musics);
}

void QuillmoorAudioManager::Awake()
{
    if (_instance) {
        Object().Destroy();
        return;
    }
    Object().SurviveSceneLoads();
    _instance = this;
    Setup();
}

void QuillmoorAudioManager::OnDestroy()
{
    // A rejected copy is destroyed too, and must not clear the pointer to the manager still in
    // use.
    if (_instance == this) {
        _instance = nullptr;
    }
}

} // namespace Quillmoor
