// The animator's state machine and its cross-fade.
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimatedChannel.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/IColored.h"
#include "Engine/Scene/World.h"

namespace Engine {

// Runs a controller's states and overlays and writes their clips' values to scene objects through
// shared channels. DeclareFields copies the controller's parameters and states into lists with the
// same indices and binds the clips' tracks to channels; Awake records the rest pose before Start
// shows the first one. Animate advances the clocks, turns overlays, takes at most one transition
// and, unless decorative, poses. Pose aims the channels and does nothing more once _isSettled is
// set, so Take and Turn clear it.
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
            // Replaces a state's clip for this animator only, and before the binding below, which
            // needs the final clips.
            ReadField(clip, _motions[_controller->StateNamed(clip.Key(), clip)].clip);
        }
    }
    for (Motion& motion : _motions) {
        // A state without a clip keeps no bindings, so it leaves the channels to the rest value
        // that BeginFade aims for.
        if (motion.clip) {
            Bind(motion, fields);
        }
    }
    for (const AnimatorController::Overlay& overlay : _controller->Overlays()) {
        Bind(_overlays.emplace_back(Overlay{{overlay.clip, {}}}).motion, fields);
    }
}

void Animator::Bind(Motion& motion, const Fields& fields)
{
    for (const AnimationTrack& track : motion.clip->Tracks()) {
        // Motions that drive the same property of the same path share a channel, which lets a fade
        // pass from one clip to the next.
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
        // An index stays right as more channels are added at the end. The binding points into the
        // clip's own track list, which must stay in place.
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
    // A decorative animator poses when the world draws; its clock and transitions still run in
    // Animate.
    if (_isDecorative) {
        Listen(World::Current().Drawing(), [this] { Pose(); });
    }
}

void Animator::Start()
{
    // As the first state, an overlay that holds from the outset is there without a fade.
    for (std::size_t i = 0; i < _overlays.size(); ++i) {
        _overlays[i].isOn = Holds(_controller->Overlays()[i].conditions);
    }
    Pose();
}

void Animator::Animate()
{
    const double delta = _useUnscaledTime ? Time::RealDelta() : Time::Delta();
    _time += delta;
    for (AnimatedChannel& channel : _channels) {
        channel.Advance(delta);
    }
    // Every frame, drawn or not, as transitions are. First, so that a change of state in the same frame fades every
    // object as the transition says.
    for (std::size_t i = 0; i < _overlays.size(); ++i) {
        if (Holds(_controller->Overlays()[i].conditions) != _overlays[i].isOn) {
            Turn(i);
        }
    }
    for (const AnimatorController::Transition& transition : _controller->States()[_state].transitions) {
        // The first due transition wins, so their order in the state matters. Take changes _state,
        // hence the break.
        if (IsDue(transition)) {
            Take(transition);
            break;
        }
    }
    if (!_isDecorative) {
        Pose();
    }
}

bool Animator::Holds(const std::vector<AnimatorController::Condition>& conditions) const
{
    // An empty list holds. Both comparisons are strict, so a value equal to the threshold meets
    // neither.
    return std::ranges::all_of(conditions, [this](const AnimatorController::Condition& condition) {
        const float value = _values[condition.parameter];
        return condition.wantsAbove ? value > condition.threshold : value < condition.threshold;
    });
}

bool Animator::IsDue(const AnimatorController::Transition& transition) const
{
    if (transition.to == _state && !transition.canRestart) {
        return false;
    }
    const AnimationClip* clip = _motions[_state].clip;
    // The tolerance lets summed frame times that fall just short of the end count as the end.
    // Without a clip there is nothing to wait for.
    if (transition.waitsForEnd && clip && _time + Time::TOLERANCE < clip->Length()) {
        return false;
    }
    return Holds(transition.conditions);
}

void Animator::Take(const AnimatorController::Transition& transition)
{
    // Only a transition that is taken uses up its triggers; one that isn't due leaves them set.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (_controller->Parameters()[condition.parameter].isTrigger) {
            _values[condition.parameter] = 0;
        }
    }

    // Fading from the pose as it stands makes a fade safe to interrupt.
    Pose();
    // Every channel fades, so what the new state doesn't animate goes back to rest.
    for (AnimatedChannel& channel : _channels) {
        channel.BeginFade(transition.fade);
    }
    _state = transition.to;
    _time = 0;
    _isSettled = false;
}

// An overlay's coming or going fades only the objects that it animates, and leaves the state's clock alone.
void Animator::Turn(std::size_t overlay)
{
    Pose();
    for (const Binding& binding : _overlays[overlay].motion.bindings) {
        _channels[binding.channel].BeginFade(_controller->Overlays()[overlay].fade);
    }
    _overlays[overlay].isOn = !_overlays[overlay].isOn;
    _isSettled = false;
}

void Animator::Pose()
{
    if (_isSettled || !IsActiveAndEnabled()) {
        return;
    }
    const Motion& motion = _motions[_state];
    double time = _time + Time::TOLERANCE;
    if (const std::optional<std::size_t> offset = _controller->States()[_state].offset; offset && motion.clip) {
        // The offset is a share of the clip: 0.25 with a 2 second clip starts it 0.5 seconds in.
        time += _values[*offset] * motion.clip->Length();
    }
    bool isSettled = Aim(motion, time);
    // Overlays aim after the state, so on a shared channel the last one that is on wins.
    for (const Overlay& overlay : _overlays) {
        if (overlay.isOn) {
            // Aim stands first so that && can't skip it once something is unsettled.
            isSettled = Aim(overlay.motion, time) && isSettled;
        }
    }
    for (AnimatedChannel& channel : _channels) {
        isSettled = isSettled && !channel.IsFading();
        channel.Show();
    }
    _isSettled = isSettled;
}

bool Animator::Aim(const Motion& motion, double time)
{
    for (const Binding& binding : motion.bindings) {
        _channels[binding.channel].Aim(motion.clip->Sample(*binding.track, time));
    }
    // A looping clip never settles; any other does once its last key is reached.
    return !motion.clip || (!motion.clip->IsLoop() && time >= motion.clip->Length());
}

} // namespace Engine
