// A speaker's voice: the blips that sound while the speech box reveals its text.
#pragma once

#include "Engine/Core/Math.h"
#include "Game/Audio/SoundLibraries.h"

namespace Quillmoor {

class DialogueVoiceConfig : public Engine::Asset {
public:
    // Refuses a frequency below 1 and an empty list of clips.
    void DeclareFields(Engine::Fields& fields) override;

    bool HasCrossfade() const { return CrossfadeDuration > 0; }

    Engine::Vec2 MinMaxPitch{1, 1};
    int Frequency = 2; // Revealed characters for each blip.
    ClipList Clips;
    float CrossfadeDuration = 0;
};

} // namespace Quillmoor
