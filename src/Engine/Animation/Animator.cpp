// The animator's state machine and its cross-fade.
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimatedChannel.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/IColored.h"
#include "Engine/Scene/World.h"

namespace Engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::DeclareFields(Fields& fields)
{
    fields("controller", _controller);
    fields("useUnscaledTime", _useUnscaledTime);
    fields("decorative", _isDecorative);

    for (const AnimatorController::Parameter& parameter : _controller->Parameters()) {
        _values.push_back(parameter.initial);
    }
    for (const AnimatorController::State& state : _controller->States()) {
        _motions.push_back({state.clip, {}});
    }
    if (const std::optional<FieldValue> clips = fields.Take("clips", false)) {
        for (const FieldValue& clip : clips->Members()) {
            ReadField(clip, _motions[_controller->StateNamed(clip.Key(), clip)].clip);
        }
    }
    for (Motion& motion : _motions) {
        if (motion.clip) {
            Bind(motion, fields);
        }
    }
}

void Animator::Bind(Motion& motion, const Fields& fields)
{
    for (const AnimationTrack& track : motion.clip->Tracks()) {
        auto channel =
            std::ranges::find_if(_channels, [&](const AnimatedChannel& known) { return known.Serves(track); });
        if (channel == _channels.end()) {
            SceneObject* target = track.object == "." ? &Object() : Object().Find(track.object);
            if (!target) {
                fields.Fail("controller", motion.clip->Name() + " animates " + track.object + ", which is not here");
            }
            if (track.property == AnimatedProperty::Alpha && !target->GetComponent<IColored>()) {
                fields.Fail("controller", motion.clip->Name() + " fades " + track.object + ", which has no colour");
            }
            channel = _channels.emplace(channel, *target, track);
        }
        motion.bindings.push_back({&track, static_cast<std::size_t>(channel - _channels.begin())});
    }
}

void Animator::SetFloat(AnimatorKey key, float value)
{
    if (const std::optional<std::size_t> index = _controller->FindParameter(key)) {
        _values[*index] = value;
    }
}

float Animator::GetFloat(AnimatorKey key) const
{
    const std::optional<std::size_t> index = _controller->FindParameter(key);
    return index ? _values[*index] : 0;
}

void Animator::Awake()
{
    for (AnimatedChannel& channel : _channels) {
        channel.RememberRest();
    }
    if (_isDecorative) {
        Listen(World::Current().Drawing(), [this] { Pose(); });
    }
}

void Animator::Start()
{
    Pose();
}

void Animator::Animate()
{
    _time += _useUnscaledTime ? Time::RealDelta() : Time::Delta();
    for (const AnimatorController::Transition& transition : _controller->States()[_state].transitions) {
        if (IsDue(transition)) {
            Take(transition);
            break;
        }
    }
    if (!_isDecorative) {
        Pose();
    }
}

bool Animator::IsDue(const AnimatorController::Transition& transition) const
{
    if (transition.to == _state && !transition.canRestart) {
        return false;
    }
    if (transition.conditions.empty()) {
        const AnimationClip* clip = _motions[_state].clip;
        return !clip || _time + Time::TOLERANCE >= clip->Length();
    }
    return std::ranges::all_of(transition.conditions, [this](const AnimatorController::Condition& condition) {
        const float value = _values[condition.parameter];
        return condition.wantsAbove ? value > condition.threshold : value < condition.threshold;
    });
}

void Animator::Take(const AnimatorController::Transition& transition)
{
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (_controller->Parameters()[condition.parameter].isTrigger) {
            _values[condition.parameter] = 0;
        }
    }

    // Fading from the pose as it stands makes a fade safe to interrupt.
    Pose();
    for (AnimatedChannel& channel : _channels) {
        channel.BeginFade();
    }
    _state = transition.to;
    _time = 0;
    _fade = transition.fade;
    _isSettled = false;
}

void Animator::Pose()
{
    if (_isSettled || !IsActiveAndEnabled()) {
        return;
    }
    const auto& [clip, bindings] = _motions[_state];
    double time = _time + Time::TOLERANCE;
    if (const std::optional<std::size_t> offset = _controller->States()[_state].offset; offset && clip) {
        time += _values[*offset] * clip->Length();
    }
    for (const Binding& binding : bindings) {
        _channels[binding.channel].Aim(clip->Sample(*binding.track, time));
    }

    const float weight = _time < _fade ? static_cast<float>(_time) / _fade : 1;
    _isSettled = weight == 1 && (!clip || (!clip->IsLoop() && time >= clip->Length()));
    for (AnimatedChannel& channel : _channels) {
        channel.Show(weight);
    }
}

} // namespace Engine
