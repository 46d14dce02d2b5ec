// The jump with which cards are dealt, turned over and thrown out.
#pragma once

#include "Engine/Tween/Tweens.h"
#include "Game/Common.h"

namespace Quillmoor {

struct TweenExt {
    // A straight line raised by a triangular arc, from where the target stands now, even when the jump is delayed.
    static Tween Jump(Tweens::Target target, Vec3 to, float jumpHeight, const TweenSettings& settings);
};

} // namespace Quillmoor
