// Turns a figure's eyes towards a point.
#include "Game/Interactable/Creatures/CreatureEyeController.h"

#include "Engine/Assets/Fields.h"

#include <glm/trigonometric.hpp>

#include <cmath>

using namespace Engine;

namespace {

// A paper eye can only turn within its sheet. Its pupil lies off centre along +X.
void LookAt(SceneObject& eye, Vec3 spot)
{
    // The spot is brought into the parent's space because the eye's local position and rotation
    // are measured there; z then plays no part. A spot straight above the eye gives x = 0 and a
    // positive y, hence 90 degrees.
    const Vec3 direction = eye.Parent()->InverseTransformPoint(spot) - eye.LocalPosition();
    eye.SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(direction.y, direction.x))));
    // This must come after the eye has turned, or the eye's rotation would carry the pupil round
    // with it.
    for (const auto& pupil : eye.Children()) {
        pupil->SetRotation(eye.Parent()->Rotation()); // Its glint stays on top.
    }
}

} // namespace

void CreatureEyeController::DeclareFields(Fields& fields)
{
    fields("leftAniamtedEye", _leftAniamtedEye);
    fields("rightAniamtedEye", _rightAniamtedEye);
    fields("leftControlledEye", _leftControlledEye);
    fields("rightControlledEye", _rightControlledEye);
    fields("eyeLevelAdust", eyeLevelAdust);
}

void CreatureEyeController::FocusEyesOnSpot(Vec3 spot)
{
    DebugEyeTest();
    LookAt(*_leftControlledEye, spot);
    LookAt(*_rightControlledEye, spot);
    // A look without a time limit cancels the timer of an earlier timed look.
    std::exchange(_closingEyes, {}).Stop();
}

void CreatureEyeController::FocusEyesOnSpot(Vec3 spot, float timeAmount)
{
    // This call stops the previous timer, so it must come before the new one is stored.
    FocusEyesOnSpot(spot + UP * static_cast<float>(eyeLevelAdust));
    _closingEyes = Sequence::Create(*this).ChainDelay(timeAmount).ChainCallback([this] {
        DebugEyeTest();
        _closingEyes = {};
    });
}

void CreatureEyeController::ToggleEyeSets(bool)
{
    DebugEyeTest();
}

void CreatureEyeController::DebugEyeTest()
{
    _leftAniamtedEye->SetActive(false);
    _rightAniamtedEye->SetActive(false);
    _leftControlledEye->SetActive(true);
    _rightControlledEye->SetActive(true);
}
