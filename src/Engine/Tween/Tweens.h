// The tweens themselves: `co_await Tweens::Position(fox, target, {0.15f});`
//
// One without a start value takes the value that the target has when the tween begins, after any delay.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <functional>
#include <type_traits>

namespace Engine {

struct ShakeSettings {
    Vec3 strength{0};
    float duration = 0;
    float frequency = 10; // Swings a second. They die away towards the end.
};

namespace Tweens {

// The object that a tween moves, given as itself or as one of its components, which the tween then dies with.
struct Target {
    // NOLINTBEGIN(google-explicit-constructor)
    Target(SceneObject& target)
        : object(target)
        , scope(target.Lifetime())
    {
    }
    Target(const Component& target)
        : object(target.Object())
        , scope(target.OwnScope())
    {
    }
    // NOLINTEND(google-explicit-constructor)

    SceneObject& object;
    const std::shared_ptr<Scope>& scope;
};

// Hands `apply` the eased progress from 0 to 1.
Tween Progress(Target target, const TweenSettings& settings, std::function<void(float)> apply);

// Any value that has a Lerp.
template <class T>
Tween Custom(Target target, T from, std::type_identity_t<T> to, const TweenSettings& settings, auto apply)
{
    return Progress(target, settings, [from, to, apply](float t) { apply(Lerp(from, to, t)); });
}

Tween Position(Target target, Vec3 to, const TweenSettings& settings);
Tween Position(Target target, Vec3 from, Vec3 to, const TweenSettings& settings);
Tween Rotation(Target target, Quat to, const TweenSettings& settings);
Tween Rotation(Target target, Quat from, Quat to, const TweenSettings& settings);
Tween Scale(Target target, Vec3 to, const TweenSettings& settings);
Tween Scale(Target target, Vec3 from, Vec3 to, const TweenSettings& settings);
Tween Scale(Target target, float to, const TweenSettings& settings);
Tween Scale(Target target, float from, float to, const TweenSettings& settings);

// A punch swings evenly to and fro, first along its strength; a shake does so by uneven amounts.
// Both end where they started.
Tween Punch(Target target, Vec3 start, const ShakeSettings& settings, std::function<void(Vec3)> apply);
Tween Shake(Target target, Vec3 start, const ShakeSettings& settings, std::function<void(Vec3)> apply);
Tween PunchScale(Target target, const ShakeSettings& settings);
Tween ShakeLocalPosition(Target target, const ShakeSettings& settings);
// The strength is in degrees.
Tween ShakeLocalRotation(Target target, const ShakeSettings& settings);

} // namespace Tweens

} // namespace Engine
