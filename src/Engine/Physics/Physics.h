// Ray casts against the colliders of the loaded scenes.
#pragma once

#include "Engine/Physics/BoxCollider.h"

#include <cstdint>

namespace Engine {

class FieldValue;

// A set of the layers 0 to 31. In content it is a list of their numbers.
struct LayerMask {
    static constexpr int LAYER_COUNT = 32;

    std::uint32_t bits = 0;

    static constexpr LayerMask Of(int layer) { return {1U << layer}; }
    static constexpr LayerMask Everything() { return {~0U}; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < LAYER_COUNT && (bits >> layer & 1) != 0; }
};

void ReadField(const FieldValue& value, LayerMask& field);

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

// The nearest hit that is closer than maxDistance. The ray's direction has length 1.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

} // namespace Physics

} // namespace Engine
