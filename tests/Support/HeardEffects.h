// What the audio manager's pool of sound effects has been asked to play.
#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Audio/Sounds.h"

#include <algorithm>

// The effects started since the last call. Each source that is read forgets its clip, and so falls silent.
inline Quillmoor::ClipList HeardEffects()
{
    Quillmoor::ClipList clips;
    const Engine::SceneObject& pool = *Quillmoor::Audio().Object().Find("Effects");
    for (Engine::AudioSource* source : pool.GetComponentsInChildren<Engine::AudioSource>()) {
        if (source->Clip()) {
            clips.push_back(source->Clip());
            source->SetClip(nullptr);
        }
    }
    return clips;
}

// How many of the clips come from one of a library's lists.
inline int CountFrom(const Quillmoor::ClipList& clips, const Quillmoor::ClipList& list)
{
    return static_cast<int>(
        std::ranges::count_if(clips, [&](const auto* clip) { return std::ranges::find(list, clip) != list.end(); }));
}
