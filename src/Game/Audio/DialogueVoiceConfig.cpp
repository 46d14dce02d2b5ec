// A speaker's voice.
#include "Game/Audio/DialogueVoiceConfig.h"

#include "Engine/Assets/Fields.h"

namespace Quillmoor {

// Reads a voice's pitch range, blip frequency, clips and crossfade, and checks the frequency only
// after it has been read, so that a value such as 0 is reported under its own key.
void DialogueVoiceConfig::DeclareFields(Engine::Fields& fields)
{
    fields("minMaxPitch", MinMaxPitch);
    fields("frequency", Frequency);
    DeclareClipList(fields, "clips", Clips);
    fields("crossfadeDuration", CrossfadeDuration);
    if (Frequency < 1) {
        fields.Fail("frequency", "expected 1 or more");
    }
}

} // namespace Quillmoor
