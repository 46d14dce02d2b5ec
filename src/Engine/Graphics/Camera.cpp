// Projections between the world and the screen.
#include "Engine/Graphics/Camera.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

// Turns a camera's settings and its object's placement into matrices, and uses those to go from
// the world to screen pixels and back. Cameras put themselves on one shared list when enabled and
// leave it when disabled, and the last on the list is the main one. Both conversions go through
// ProjectionMatrix, so a custom projection changes them as well as what is drawn. No matrix is
// kept between calls, so each call follows the object and the screen as they are at that moment.
constexpr float NEAR_PLANE = 0.3f;
constexpr float FAR_PLANE = 1000;

std::vector<Camera*> enabledCameras;

} // namespace

Camera& Camera::Main()
{
    if (enabledCameras.empty()) {
        throw std::logic_error("There is no camera");
    }
    return *enabledCameras.back();
}

Camera* Camera::FindMain()
{
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

void Camera::DeclareFields(Fields& fields)
{
    fields("orthographic", _orthographic);
    fields("frame", _frame);
    fields("focusDistance", _focusDistance);
    fields("sortAxis", _sortAxis);
    fields("clearColor", _clearColor);
    if (_frame.x <= 0 || _frame.y <= 0) {
        fields.Fail("frame", "must be above zero");
    }
    if (_focusDistance <= 0) {
        fields.Fail("focusDistance", "must be above zero");
    }
}

void Camera::OnEnable()
{
    enabledCameras.push_back(this);
}

void Camera::OnDisable()
{
    // Takes the camera out wherever it stands, so if it was the main one, the camera enabled
    // before it takes over.
    std::erase(enabledCameras, this);
}

Vec2 Camera::ScreenSize() const
{
    return World::Current().Services().Resolve<Screen>().Size();
}

Mat4 Camera::ProjectionMatrix() const
{
    if (_customProjection) {
        return *_customProjection;
    }
    const Vec2 screen = ScreenSize();
    // The larger ratio wins, so the frame fits both ways. On a 1000 by 1000 screen the default
    // frame gives max(0.0246, 0.01384), so half is 12.3 by 12.3: the width fits exactly and the
    // height has room to spare.
    Vec2 half = screen * std::max(_frame.x / screen.x, _frame.y / screen.y) / 2.0f;
    if (_orthographic) {
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NEAR_PLANE, FAR_PLANE);
    }
    // Half was measured at the focus distance, but the frustum is given by its size at the near
    // plane. With a distance of 30 the factor is 0.3 / 30, so 12.3 becomes 0.123.
    half *= NEAR_PLANE / _focusDistance;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NEAR_PLANE, FAR_PLANE);
}

Mat4 Camera::ViewMatrix() const
{
    // The inverse of the object's placement: the world is first moved by minus the position, then
    // turned by the conjugate, which undoes a unit rotation. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ViewProjection() const
{
    return ProjectionMatrix() * ViewMatrix();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Vec4 seen = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // A point with w of zero has no place on the screen and gets (0, 0). Points behind the camera
    // still get a place, so callers must look at the sign of z.
    return {clip.w != 0 ? (Vec2(clip) / clip.w + 1.0f) / 2.0f * ScreenSize() : Vec2(0), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const
{
    // Two points of the line of sight, which works for any projection, a blended one too.
    const Mat4 unproject = glm::inverse(ProjectionMatrix());
    const auto atDepth = [&, point = screen / ScreenSize() * 2.0f - 1.0f](float depth) {
        const Vec4 seen = unproject * Vec4(point, depth, 1);
        return Vec3(seen) / seen.w;
    };
    const Vec3 near = atDepth(-1);
    const Vec3 direction = glm::normalize(atDepth(0.9f) - near);
    const Quat rotation = Object().Rotation();
    // The start is slid back along the line until its z is 0 in camera space. In perspective that
    // is the camera's own position, in an orthographic view a point of the plane through it.
    return {Object().Position() + rotation * (near - direction * near.z / direction.z), rotation * direction};
}

Vec3 Camera::SortAxis() const
{
    return _sortAxis.value_or(Object().Rotation() * FORWARD);
}

bool Camera::SeesFrontOf(const SceneObject& object) const
{
    // Orthographic lines of sight are parallel, so one direction serves for all objects; in
    // perspective it depends on where the object stands. A positive product with the object's +Z
    // means it is met from its -Z side.
    const Vec3 sight = _orthographic ? Object().Rotation() * FORWARD : object.Position() - Object().Position();
    return glm::dot(sight, Vec3(object.LocalToWorld()[2])) > 0;
}

void Billboard::LateUpdate()
{
    if (const Camera* camera = Camera::FindMain()) {
        Object().SetRotation(camera->Object().Rotation());
    }
}

} // namespace Engine
