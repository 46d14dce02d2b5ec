// A card that can speak.
#pragma once

#include "Engine/Core/Math.h"

namespace Quillmoor {

class DialogueVoiceConfig;

class IDialogueCardActor {
public:
    virtual ~IDialogueCardActor() = default;

    // Every true must be matched by one false.
    virtual void SetOnTopRender(bool isOnTop) = 0;
    virtual const DialogueVoiceConfig* VoiceConfig() const = 0;
    // Where the speech box points.
    virtual Engine::Vec3 DialogueWorldPosition() const = 0;
};

} // namespace Quillmoor
