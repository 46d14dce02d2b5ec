// Vectors, rotations and colours. Space is left-handed: X right, Y up, Z away.
#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

// Straight (not premultiplied) sRGB.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = FORWARD;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// None of these clamps t, so eases may overshoot.
constexpr float Lerp(float a, float b, float t)
{
    return a * (1 - t) + b * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t)
{
    return a * (1 - t) + b * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
    return a * (1 - t) + b * t;
}
Color Lerp(Color a, Color b, float t);
Quat Slerp(Quat a, Quat b, float t);

// Degrees, applied about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler({x, y, z});
}
// Turns +Z to `forward`; a zero direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = UP);

// Length 1, or zero for a vector no longer than 1e-5.
Vec3 Normalized(Vec3 vector);
// The direction from one point to another with its vertical part removed.
Vec3 FlatDirection(Vec3 from, Vec3 to);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
// A critically damped spring; `velocity` carries over from frame to frame.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

} // namespace Engine
