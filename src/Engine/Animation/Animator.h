// Plays keyframed clips on the objects below it, as its controller and parameters direct.
#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class AnimatedChannel;
struct AnimationTrack;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void DeclareFields(Fields& fields) override;

    // A trigger waits until a transition takes it. A parameter that the controller lacks is ignored, and reads as 0.
    void SetTrigger(AnimatorKey key) { SetFloat(key, 1); }
    void SetBool(AnimatorKey key, bool value) { SetFloat(key, value ? 1 : 0); }
    void SetFloat(AnimatorKey key, float value);
    bool GetBool(AnimatorKey key) const { return GetFloat(key) != 0; }
    float GetFloat(AnimatorKey key) const;

    const std::string& StateName() const { return _controller->States()[_state].name; }
    // Brings the objects up to date. A decorative animator otherwise does so only for a frame that is drawn.
    void Pose();

private:
    struct Binding {
        const AnimationTrack* track;
        std::size_t channel;
    };

    // A state's clip, or an overlay's, tied to this animator's objects.
    struct Motion {
        const AnimationClip* clip = nullptr;
        std::vector<Binding> bindings;
    };

    struct Overlay {
        Motion motion;
        bool isOn = false;
    };

    void Awake() override;
    void Start() override;
    void Animate() override;

    void Bind(Motion& motion, const Fields& fields);
    bool Holds(const std::vector<AnimatorController::Condition>& conditions) const;
    bool IsDue(const AnimatorController::Transition& transition) const;
    void Take(const AnimatorController::Transition& transition);
    void Turn(std::size_t overlay);
    // Whether the motion has come to its last pose.
    bool Aim(const Motion& motion, double time);

    const AnimatorController* _controller = nullptr;
    bool _useUnscaledTime = false;
    bool _isDecorative = false;

    std::vector<AnimatedChannel> _channels;
    std::vector<Motion> _motions;   // One for each state.
    std::vector<Overlay> _overlays; // One for each of the controller's.
    std::vector<float> _values;     // One for each parameter.
    std::size_t _state = 0;
    double _time = 0;        // In the state.
    bool _isSettled = false; // The last pose holds until the state changes or an overlay comes or goes.
};

} // namespace Engine
