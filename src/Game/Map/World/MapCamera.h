// The camera that glides up the trail after the pawn.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

class MapCamera : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void AllignToTarget();

private:
    void LateUpdate() override;
    Vec3 Goal() const;

    Ref<SceneObject> _target;
    Vec3 _offset{0};         // Its x is not used: the map never scrolls sideways.
    float _followFactor = 0; // The smoothing time.
    Vec3 _dampVelocity{0};
};

} // namespace Quillmoor
