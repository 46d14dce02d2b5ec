// A box that rays can hit, for as long as it is active and enabled.
#pragma once

#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

// A box along the world's axes.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};
};

class BoxCollider : public Component {
public:
    // Those that rays can hit now.
    static const std::vector<BoxCollider*>& All();

    void DeclareFields(Fields& fields) override;

    // Its own, or else the one that its object woke on: moving the object to another layer, to draw it on top, does
    // not change what picks it.
    int Layer() const { return _layer.value_or(Object().Layer()); }
    Bounds WorldBounds() const;
    // How far along the ray it enters the box; none if it misses, or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void Awake() override { _layer = Layer(); }
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center{0};
    Vec3 _size{1};
    std::optional<int> _layer;
};

} // namespace Engine
