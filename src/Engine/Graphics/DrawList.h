// The order in which a camera draws the world's renderers.
#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class Camera;
class Renderer;
class SceneObject;
class SortingGroup;
class World;

// There is no depth buffer. Things are drawn by layer, then by order, then from far to near along the camera's sort
// axis, then as the hierarchy has them. A sorting group counts as one thing, with only order and hierarchy inside it.
class DrawList {
public:
    struct Item {
        Renderer* renderer;
        int order;
        float nearness;
        std::size_t sequence;
    };

    const std::vector<Item>& Build(const World& world, const Camera& camera);

private:
    void Collect(const SceneObject& object, const Camera& camera);
    void Merge(std::size_t first, const SortingGroup& group);
    float Nearness(const SceneObject& object) const;

    Vec3 _sortAxis{0};
    std::vector<Item> _items;
};

} // namespace Engine
