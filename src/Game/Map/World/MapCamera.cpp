// The camera that glides up the trail after the pawn.
#include "Game/Map/World/MapCamera.h"

#include "Engine/Core/Time.h"

namespace Quillmoor {

// Follows the height and depth of an optional target while holding x at 0: AllignToTarget jumps to
// the goal and LateUpdate eases towards it. Without a target the camera stays where it is.
void MapCamera::DeclareFields(Fields& fields)
{
    fields.Optional("target", _target);
    fields("offset", _offset);
    fields("followFactor", _followFactor);
}

void MapCamera::AllignToTarget()
{
    if (_target) {
        Object().SetPosition(Goal());
    }
}

void MapCamera::LateUpdate()
{
    if (_target) {
        // SmoothDamp carries its speed from frame to frame in _dampVelocity, which is why that is
        // a field.
        Object().SetPosition(SmoothDamp(Object().Position(), Goal(), _dampVelocity, _followFactor, Time::Delta()));
    }
}

Vec3 MapCamera::Goal() const
{
    const Vec3 goal = _target->Position() + _offset;
    return {0, goal.y, goal.z};
}

} // namespace Quillmoor
