// The registry of figures that notice a click, and the marker that shows where it fell.
#pragma once

#include "Engine/Animation/AnimatorKey.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
}

class InteractionController : public Engine::Component {
public:
    // The live, registered instances, in the order they registered.
    static inline std::vector<InteractionController*> AllInteractions;

    static void PlayerClicked(Engine::Vec3 positionOfClickInWorldSpace, float focusTime);
    static void AddInteraction(InteractionController& controller);

    virtual void FocusAttentionOnSpot(Engine::Vec3 spot, float focusTime) = 0;
    virtual void RemoveInteraction(InteractionController& controller);

protected:
    void OnDestroy() override { RemoveInteraction(*this); }
};

class PlayersClickedPositionInteraction : public InteractionController {
public:
    void DeclareFields(Engine::Fields& fields) override;
    void FocusAttentionOnSpot(Engine::Vec3 spot, float focusTime) override;

private:
    void Start() override { AddInteraction(*this); }

    const Engine::AnimatorKey _clickedHash{"Clicked"};
    Engine::Ref<Engine::Animator> _animator;
};
