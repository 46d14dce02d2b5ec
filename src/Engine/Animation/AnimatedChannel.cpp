// How each animated property reaches its object.
#include "Engine/Animation/AnimatedChannel.h"

#include "Engine/Graphics/IColored.h"

namespace Engine {

// Turns an animated value into changes of one property on one scene object. RememberRest must come
// first, since Write combines most shown values with the rest pose; after that BeginFade and Aim
// set both ends of a blend and Show writes the result. The path is a view into the track's string,
// so the track must outlive the channel.
AnimatedChannel::AnimatedChannel(SceneObject& object, const AnimationTrack& track)
    : _object(object)
    , _path(track.object)
    , _property(track.property)
{
}

void AnimatedChannel::RememberRest()
{
    switch (_property) {
    case AnimatedProperty::Position:
        _restVector = _object->LocalPosition();
        break;
    case AnimatedProperty::Rotation:
        _restRotation = _object->LocalRotation();
        break;
    case AnimatedProperty::Scale:
        _restVector = _object->LocalScale();
        _neutral = Vec3(1);
        break;
    case AnimatedProperty::Color:
        _neutral = Vec3(1);
        CollectPaints(*_object);
        break;
    case AnimatedProperty::Alpha:
        // Alpha replaces rather than multiplies, so its neutral value is the object's own: an
        // object at 0.4 fades back to 0.4.
        _neutral = Vec3(_object->GetComponent<IColored>()->GetColor().a);
        break;
    case AnimatedProperty::Active:
        _neutral = Vec3(_object->IsActiveSelf() ? 1 : 0);
        break;
    }
    _from = _target = _shown = _neutral;
}

void AnimatedChannel::CollectPaints(SceneObject& object)
{
    for (const auto& component : object.Components()) {
        if (auto* colored = dynamic_cast<IColored*>(component.get())) {
            _paints.push_back({object, colored, colored->GetColor()});
        }
    }
    for (const auto& child : object.Children()) {
        CollectPaints(*child);
    }
}

void AnimatedChannel::BeginFade(float length)
{
    // Starting from what is shown keeps an interrupted fade from jumping.
    _from = _shown;
    _target = _neutral;
    _fadeTime = 0;
    _fadeLength = length;
}

void AnimatedChannel::Show()
{
    // A zero length counts as no fade, so nothing is divided by zero. After 0.1 of 0.4 seconds the
    // weight is 0.25, and a scale going from 1 to 2 shows 1.25.
    const float weight = IsFading() ? static_cast<float>(_fadeTime) / _fadeLength : 1;
    // Active skips the blend, as Write would take any value but 0 for on.
    const Vec3 value = weight < 1 && _property != AnimatedProperty::Active ? Lerp(_from, _target, weight) : _target;
    if (value != _shown && _object) {
        _shown = value;
        Write();
    }
}

void AnimatedChannel::Write() const
{
    switch (_property) {
    case AnimatedProperty::Position:
        _object->SetLocalPosition(_restVector + _shown);
        break;
    case AnimatedProperty::Rotation:
        _object->SetLocalRotation(_restRotation * Euler(_shown));
        break;
    case AnimatedProperty::Scale:
        _object->SetLocalScale(_restVector * _shown);
        break;
    case AnimatedProperty::Color:
        for (const auto& [object, colored, rest] : _paints) {
            if (object) {
                // The current alpha is kept, so a tint doesn't undo an alpha channel on the same
                // object.
                colored->SetColor((rest * Color{_shown.r, _shown.g, _shown.b}).WithAlpha(colored->GetColor().a));
            }
        }
        break;
    case AnimatedProperty::Alpha: {
        IColored& colored = *_object->GetComponent<IColored>();
        colored.SetColor(colored.GetColor().WithAlpha(Clamp01(_shown.x)));
        break;
    }
    case AnimatedProperty::Active:
        _object->SetActive(_shown.x != 0);
        break;
    }
}

} // namespace Engine
