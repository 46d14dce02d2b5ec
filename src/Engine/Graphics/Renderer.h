// The base of everything that the camera draws, and the group that sorts several such things as one.
#pragma once

#include "Engine/Graphics/IColored.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {

class Camera;
class QuadBatch;

// Something with a place in the order of drawing.
class Sortable : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // Lower is drawn first, within the layer or the enclosing group.
    int Order() const { return _order; }
    // Not while it is disabled, nor while it is one-sided and turned away.
    bool IsShownTo(const Camera& camera) const;

private:
    int _order = 0;
    bool _twoSided = true;
};

// The renderers on and below its object are drawn together, at this object's depth.
class SortingGroup : public Sortable {};

// It is drawn on its object's layer.
class Renderer : public Sortable, public IColored {
public:
    void DeclareFields(Fields& fields) override;

    Material& GetMaterial() const { return *_material; }
    // Each renderer starts with a material of its own.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    // The material's colour.
    Color GetColor() const final { return _material->color; }
    void SetColor(Color color) final { _material->color = color; }

    // Whether some of it lies in the main camera's view.
    bool IsVisible() const;

    // The batch has the camera's view and the object's transform.
    virtual void Draw(QuadBatch& batch, const Camera& camera) = 0;

protected:
    // In the object's XY plane.
    virtual Rect LocalBounds() const { return {}; }

private:
    std::shared_ptr<Material> _material = std::make_shared<Material>();
};

} // namespace Engine
