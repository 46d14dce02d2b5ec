// The short-lived effect that a card leaves where it acts: a strike, a heal.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AudioClip;
}

namespace Quillmoor {

class ActiveInteractionController : public Engine::Component {
public:
    void DeclareFields(Engine::Fields& fields) override;

    // Plays at a world point, and is gone after `deathTime` seconds of game time.
    virtual void TriggerInteraction(Engine::Vec3 target);

    Engine::Ref<Engine::SceneObject> visualInteraction;
    const Engine::AudioClip* AudioCue = nullptr;
    float deathTime = 2;
};

} // namespace Quillmoor
