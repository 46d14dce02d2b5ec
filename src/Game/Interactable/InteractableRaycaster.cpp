// Answers what lies under a screen point.
#include "Game/Interactable/InteractableRaycaster.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/UserInterface.h"

#include <cmath>
#include <limits>

namespace Quillmoor {

namespace {
// Turns a screen point into a ray from the main camera, then either casts it at the colliders of a
// layer mask or meets it with a level plane by arithmetic. Only the collider cast gives way to the
// interface and stops at RAY_LENGTH.
constexpr float RAY_LENGTH = 100;
}

void InteractableRaycaster::DeclareFields(Fields& fields)
{
    fields("interactableLayerMask", _interactableLayerMask);
    fields("hintsLayerMask", _hintsLayerMask);
}

Vec3 InteractableRaycaster::RaycastPlane(Vec3 screenPosition, float planeHeight) const
{
    const Ray ray = Camera::Main().ScreenPointToRay(screenPosition);
    // A level ray would make the division below one by zero.
    if (std::abs(ray.direction.y) < 8 * std::numeric_limits<float>::denorm_min()) {
        return Vec3(0);
    }
    // From y = 10 with planeHeight 2 and direction y = -0.5, this is -12 / -0.5 = 24, which ends
    // at y = -2. A negative distance puts the plane behind the camera.
    const float distance = (-ray.origin.y - planeHeight) / ray.direction.y;
    return distance > 0 ? ray.PointAt(distance) : Vec3(0);
}

std::optional<RaycastHit> InteractableRaycaster::Cast(Vec3 screenPosition, LayerMask layerMask) const
{
    if (_userInterface->IsPointerOverInterface()) {
        return std::nullopt;
    }
    return Physics::Raycast(Camera::Main().ScreenPointToRay(screenPosition), RAY_LENGTH, layerMask);
}

} // namespace Quillmoor
