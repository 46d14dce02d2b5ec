// A scene has a few dozen colliders, so a cast simply tries them all.
#include "Engine/Physics/Physics.h"

#include "Engine/Assets/Fields.h"

namespace Engine {

// Builds layer masks from lists of numbers, and uses such a mask to pass over colliders before a
// ray is tested against their boxes.
void ReadField(const FieldValue& value, LayerMask& field)
{
    std::vector<int> layers;
    ReadField(value, layers);
    field = {};
    for (const int layer : layers) {
        if (!LayerMask::Everything().Contains(layer)) {
            value.Fail("layers go from 0 to 31");
        }
        // Layers 0 and 3 give 1 | 8 = 9; a repeated number changes nothing.
        field.bits |= LayerMask::Of(layer).bits;
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : BoxCollider::All()) {
        if (!layers.Contains(collider->Layer())) {
            continue;
        }
        const std::optional<float> distance = collider->Intersect(ray);
        // Each hit lowers the limit: after one at 7, another at 7 loses, so the first collider
        // listed wins a tie.
        if (distance && *distance < (nearest ? nearest->distance : maxDistance)) {
            nearest = {collider, ray.PointAt(*distance), *distance};
        }
    }
    return nearest;
}

} // namespace Engine
