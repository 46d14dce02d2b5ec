// Keyframes for the objects below an animator.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Tween/Ease.h"

#include <string>
#include <vector>

namespace Engine {

// Position and rotation add to an object's rest pose, scale and colour multiply it; the other two replace it.
enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Active };

struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    // Flat before the first key and after the last.
    Vec3 Sample(float time) const;

    std::string object; // A name or path below the animator, or "." for its own object.
    AnimatedProperty property = AnimatedProperty::Position;
    Ease ease = Ease::InOutSine;
    std::vector<Key> keys;
};

class AnimationClip : public Asset {
public:
    void DeclareFields(Fields& fields) override;

    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    // The time of the last key.
    float Length() const { return _length; }
    // In a loop every track starts again at its own last key.
    Vec3 Sample(const AnimationTrack& track, double time) const;
    bool IsLoop() const { return _isLoop; }

private:
    std::vector<AnimationTrack> _tracks;
    float _length = 0;
    bool _isLoop = false;
};

} // namespace Engine
