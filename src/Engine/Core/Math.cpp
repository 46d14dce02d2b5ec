// Vectors, rotations and colours.
#include "Engine/Core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {

// Blends colours and rotations, builds rotations from angles or directions, and moves points
// towards a target. Normalized is the common guard: it turns a tiny vector into zero, which
// LookRotation tests for to catch directions that define no rotation.
Color Lerp(Color a, Color b, float t)
{
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Slerp(Quat a, Quat b, float t)
{
    // Normalising also turns the all-zero rotation of "no slot" into no rotation.
    return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), t));
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return NO_ROTATION;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward and up are parallel here, so another up is chosen: looking along UP gives (0, 0,
    // -1), and x becomes RIGHT.
    if (x == Vec3(0)) {
        x = Normalized(glm::cross(std::abs(z.x) < 0.9f ? glm::cross(z, RIGHT) : UP, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 FlatDirection(Vec3 from, Vec3 to)
{
    return Normalized({to.x - from.x, 0, to.z - from.z});
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance)
{
    const float distance = glm::distance(from, to);
    // The zero test prevents a division by zero when maxDistance is negative.
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    // The spring's exact solution, so a long frame cannot make it blow up.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 offset = current - target;
    // Needs the old velocity, so it comes before the update. From rest at 0 towards 10, with
    // smoothTime 0.5 and deltaTime 0.25, omega is 4, decay 0.368 and drift -10, which gives 10 -
    // 20 * 0.368 = 2.64.
    const Vec3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

} // namespace Engine
