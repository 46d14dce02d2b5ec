// Turns a figure's eyes towards a point.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class CreatureEyeController : public Engine::Component {
public:
    void DeclareFields(Engine::Fields& fields) override;

    void FocusEyesOnSpot(Engine::Vec3 spot);
    // Looks a little above the spot, for a time in game seconds.
    void FocusEyesOnSpot(Engine::Vec3 spot, float timeAmount);
    // Both swap the animated eyes for the controlled ones; nothing swaps them back.
    void ToggleEyeSets(bool turnOnControlled);
    void DebugEyeTest();

    int eyeLevelAdust = 1;

private:
    Engine::Ref<Engine::SceneObject> _leftAniamtedEye;
    Engine::Ref<Engine::SceneObject> _rightAniamtedEye;
    Engine::Ref<Engine::SceneObject> _leftControlledEye;
    Engine::Ref<Engine::SceneObject> _rightControlledEye;
    Engine::Tween _closingEyes;
};
