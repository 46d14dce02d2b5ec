// Audio sources, the audio manager and the sound libraries.
#include "App/Types/Types.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/Audio/DialogueVoiceConfig.h"
#include "Game/Audio/LegacyAudio.h"
#include "Game/Audio/QuillmoorAudioManager.h"

namespace Quillmoor {

// Adds the audio components and the sound assets to the registry that AllTypes passes in.
// Components go in by type alone, while each asset type is paired with a string key.
void AddAudioTypes(Engine::TypeRegistry& types)
{
    types.AddComponents<Engine::AudioSource, QuillmoorAudioManager, LevelMusicController>();

    // The keys are spelled apart from the class names, so renaming a class leaves its key as it
    // was.
    types.AddAsset<BasicCardSounds>("Audio/CardAduio");
    types.AddAsset<GameSounds>("Audio/GameAudio");
    types.AddAsset<UISounds>("Audio/UISounds");
    types.AddAsset<MusicLibrary>("Audio/Musics");
    types.AddAsset<LocationMusicLibrary>("Audio/Location Music");
    types.AddAsset<CreatureAudioLibrary>("Audio/CreatureAduio");
    types.AddAsset<AudioLibraryUI>("Audio/Audio Library UI");
    types.AddAsset<DialogueVoiceConfig>("Configs/Game/DialogueVoiceConfig");
}

} // namespace Quillmoor
