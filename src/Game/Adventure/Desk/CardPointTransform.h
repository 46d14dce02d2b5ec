// A card's slot in the world.
#pragma once

#include "Engine/Core/Math.h"

namespace Quillmoor {

// The default, all zero, is the answer for a card that lies in no slot.
struct CardPointTransform {
    Engine::Vec3 Position{0};
    Engine::Quat Rotation{0, 0, 0, 0};
};

} // namespace Quillmoor
