// The tweens themselves.
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/TweenState.h"

#include <cmath>

namespace Engine::Tweens {

namespace {

// A property of a scene object.
template <class T>
struct Property {
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Property<Vec3> POSITION{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Quat> ROTATION{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Vec3> LOCAL_POSITION{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Quat> LOCAL_ROTATION{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};
constexpr Property<Vec3> LOCAL_SCALE{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

// Sets the property to `valueAt(start, progress)`; a missing start is read on the first call.
template <class T, class ValueAt>
auto Driver(Target target, Property<T> property, std::optional<T> start, ValueAt valueAt)
{
    // Captures the object itself, as `target` is gone when this runs. The start stays in the
    // closure once read, so later cycles begin from the same value. The progress is a float for a
    // move or turn, and a Vec3 offset for a punch or shake.
    return [&object = target.object, property, start, valueAt](auto progress) mutable {
        if (!start) {
            start = (object.*property.get)();
        }
        (object.*property.set)(valueAt(*start, progress));
    };
}

Tween Move(Target target, Property<Vec3> property, std::optional<Vec3> from, Vec3 to, const TweenSettings& settings)
{
    return Progress(target, settings,
                    Driver(target, property, from, [to](Vec3 start, float t) { return Lerp(start, to, t); }));
}

Tween Turn(Target target, std::optional<Quat> from, Quat to, const TweenSettings& settings)
{
    return Progress(target, settings,
                    Driver(target, ROTATION, from, [to](Quat start, float t) { return Slerp(start, to, t); }));
}

// Eases from rest to each swing's far point in turn, while the whole fades out.
Tween Swing(Target target, Vec3 start, const ShakeSettings& settings, bool isUneven, std::function<void(Vec3)> apply)
{
    // Half a second at a frequency of 10 makes 5 swings. The peaks are then the resting 0 and six
    // more, enough for the last position, 5.5, to read the entries 5 and 6.
    const float swings = settings.duration * settings.frequency;
    std::vector<float> peaks{0};
    for (int i = 0; i <= static_cast<int>(std::ceil(swings)); ++i) {
        // The signs alternate from plus, so the first swing goes along the strength. Random sizes
        // are drawn once, here, and not in each frame, which would make the motion jitter.
        peaks.push_back((i % 2 == 0 ? 1.0f : -1.0f) * (isUneven ? Random::Range(0.7f, 1.0f) : 1.0f));
    }
    // Linear, so that t is the share of time gone by: the swings keep an even pace, and the easing
    // is applied to each of them below.
    return Progress(target, {settings.duration, Ease::Linear}, [=, apply = std::move(apply)](float t) {
        // The way out to the first peak is half a swing.
        const float swung = t * swings;
        // The whole part picks the peak being left, the fraction how far it is to the next. With 5
        // swings, t = 0.05 gives 0.25 swings and position 0.5; t = 0.2 gives 1 swing and position
        // 1.5, halfway in time from the first peak to the second.
        const float position = swung < 0.5f ? swung * 2 : swung + 0.5f;
        const auto index = static_cast<std::size_t>(position);
        const float reach =
            Lerp(peaks[index], peaks[index + 1], Evaluate(DEFAULT_EASE, position - std::floor(position)));
        // The fade reaches 0 at t = 1, so the last call hands over `start` exactly, wherever the
        // swing stands.
        apply(start + settings.strength * reach * (1 - t));
    });
}

} // namespace

Tween Progress(Target target, const TweenSettings& settings, std::function<void(float)> apply)
{
    // The tween shares the target's scope, and is over as soon as that closes.
    return Tween(TweenState::Start(target.scope, settings, std::move(apply)));
}

Tween Position(Target target, Vec3 to, const TweenSettings& settings)
{
    // The empty start makes the driver read the position at its first call, which comes after any
    // start delay.
    return Move(target, POSITION, {}, to, settings);
}

Tween Position(Target target, Vec3 from, Vec3 to, const TweenSettings& settings)
{
    return Move(target, POSITION, from, to, settings);
}

Tween Rotation(Target target, Quat to, const TweenSettings& settings)
{
    return Turn(target, {}, to, settings);
}

Tween Rotation(Target target, Quat from, Quat to, const TweenSettings& settings)
{
    return Turn(target, from, to, settings);
}

Tween Scale(Target target, Vec3 to, const TweenSettings& settings)
{
    return Move(target, LOCAL_SCALE, {}, to, settings);
}

Tween Scale(Target target, Vec3 from, Vec3 to, const TweenSettings& settings)
{
    return Move(target, LOCAL_SCALE, from, to, settings);
}

Tween Scale(Target target, float to, const TweenSettings& settings)
{
    return Scale(target, Vec3(to), settings);
}

Tween Scale(Target target, float from, float to, const TweenSettings& settings)
{
    return Scale(target, Vec3(from), Vec3(to), settings);
}

Tween Punch(Target target, Vec3 start, const ShakeSettings& settings, std::function<void(Vec3)> apply)
{
    return Swing(target, start, settings, false, std::move(apply));
}

Tween Shake(Target target, Vec3 start, const ShakeSettings& settings, std::function<void(Vec3)> apply)
{
    return Swing(target, start, settings, true, std::move(apply));
}

Tween PunchScale(Target target, const ShakeSettings& settings)
{
    // Swinging around 0 yields a bare offset, which the driver adds to the scale it read at its
    // first call. The offsets therefore never pile up, and the last one, 0, restores that scale.
    // Whatever else sets the scale meanwhile is overwritten at the next step.
    return Punch(target, Vec3(0), settings, Driver<Vec3>(target, LOCAL_SCALE, {}, std::plus()));
}

Tween ShakeLocalPosition(Target target, const ShakeSettings& settings)
{
    return Shake(target, Vec3(0), settings, Driver<Vec3>(target, LOCAL_POSITION, {}, std::plus()));
}

Tween ShakeLocalRotation(Target target, const ShakeSettings& settings)
{
    // Rotations do not add up, so the offset in degrees becomes a rotation of its own and is
    // multiplied onto the start.
    const auto turned = [](Quat start, Vec3 degrees) { return start * Euler(degrees); };
    return Shake(target, Vec3(0), settings, Driver<Quat>(target, LOCAL_ROTATION, {}, turned));
}

} // namespace Engine::Tweens
