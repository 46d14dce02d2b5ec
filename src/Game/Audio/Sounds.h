// The short way to the audio manager: `PlayEffect(GameSounds().GetRandomScrollCollect());`
#pragma once

#include "Game/Audio/QuillmoorAudioManager.h"

namespace Quillmoor {

// Raises std::logic_error while there is none.
QuillmoorAudioManager& Audio();

inline void PlayEffect(const Engine::AudioClip* clip, float pitch = 1)
{
    Audio().PlaySoundEffect(clip, false, pitch);
}
inline void PlayNarration(const Engine::AudioClip* clip)
{
    Audio().PlayNarratorAudio(clip, false);
}

inline const class BasicCardSounds& BasicCardSounds()
{
    return Audio().BasicCardSounds();
}
inline const class GameSounds& GameSounds()
{
    return Audio().GameSounds();
}
inline const class UISounds& UISounds()
{
    return Audio().UISounds();
}

} // namespace Quillmoor
