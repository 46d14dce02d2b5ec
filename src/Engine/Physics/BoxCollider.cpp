// A ray against a box.
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Assets/Fields.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace Engine {
namespace {

// Keeps the list of enabled boxes, and finds where a ray enters one. The list holds bare pointers,
// added by OnEnable and removed by OnDisable, so a box must be disabled before it is destroyed.
// Intersect brings the ray into the box's own space and narrows one interval of distances axis by
// axis.
std::vector<BoxCollider*> enabledColliders;

} // namespace

const std::vector<BoxCollider*>& BoxCollider::All()
{
    return enabledColliders;
}

void BoxCollider::DeclareFields(Fields& fields)
{
    fields("center", _center);
    fields("size", _size);
    fields("layer", _layer);
}

void BoxCollider::OnEnable()
{
    enabledColliders.push_back(this);
}

void BoxCollider::OnDisable()
{
    std::erase(enabledColliders, this);
}

Bounds BoxCollider::WorldBounds() const
{
    Bounds bounds{.center = Object().TransformPoint(_center)};
    for (int axis = 0; axis < 3; ++axis) {
        // Each turned edge adds its absolute reach along the world's axes. A 2 by 2 square turned
        // by 45 degrees becomes 1.41 + 1.41 = 2.83 wide.
        bounds.size += glm::abs(Vec3(Object().LocalToWorld()[axis]) * _size[axis]);
    }
    return bounds;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const
{
    const glm::mat3 axes(Object().LocalToWorld());
    // An object scaled to zero on some axis has no inverse; infinite and NaN values are turned
    // away here too.
    if (!std::isnormal(glm::determinant(axes))) {
        return std::nullopt;
    }
    // The direction is not normalized again, so distances along it stay those of the world.
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (ray.origin - Object().Position()) - _center;
    const Vec3 direction = toLocal * ray.direction;

    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(_size[axis]) / 2;
        if (direction[axis] != 0) {
            // Giving the half size the direction's sign makes -reach the nearer face. With half 1,
            // origin -3 and direction 1, the ray enters at 2 and leaves at 4.
            const float reach = std::copysign(half, direction[axis]);
            enter = std::max(enter, (-reach - origin[axis]) / direction[axis]);
            leave = std::min(leave, (reach - origin[axis]) / direction[axis]);
        } else if (std::abs(origin[axis]) > half) {
            // The ray runs parallel to these two faces and outside them.
            return std::nullopt;
        }
    }
    // A negative entry means that the ray starts inside the box or beyond it, and neither counts
    // as a hit.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
