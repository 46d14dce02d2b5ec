// One property of one object, as an animator drives it.
#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

class IColored;

class AnimatedChannel {
public:
    AnimatedChannel(SceneObject& object, const AnimationTrack& track);

    bool Serves(const AnimationTrack& track) const { return track.property == _property && track.object == _path; }
    // Takes the object as it stands for the pose that the clips' values are relative to.
    void RememberRest();

    // Holds on to the value shown, and heads back to rest in `length` seconds unless it is aimed elsewhere.
    void BeginFade(float length);
    // Each channel keeps its own fade, as a state's change fades them all and an overlay only its own.
    void Advance(double delta) { _fadeTime += delta; }
    bool IsFading() const { return _fadeTime < _fadeLength; }
    void Aim(Vec3 value) { _target = value; }
    // Moves the object as far from where the fade began to the aim as the fade has come.
    void Show();

private:
    struct Paint {
        Ref<SceneObject> object;
        IColored* colored;
        Color rest;
    };

    void CollectPaints(SceneObject& object);
    void Write() const;

    Ref<SceneObject> _object;
    std::string_view _path;
    AnimatedProperty _property;

    Vec3 _restVector{0};
    Quat _restRotation = NO_ROTATION;
    std::vector<Paint> _paints;

    Vec3 _neutral{0}; // The value that leaves the object at rest.
    Vec3 _from{0};
    Vec3 _target{0};
    Vec3 _shown{0};
    double _fadeTime = 0;
    float _fadeLength = 0;
};

} // namespace Engine
