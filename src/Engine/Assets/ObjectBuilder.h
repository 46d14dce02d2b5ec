// Makes scene objects from expanded nodes: objects first, then fields, then injection, then the hooks.
#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Assets/TypeRegistry.h"

#include <vector>

namespace Engine {

class ObjectBuilder {
public:
    static SceneObject& Build(const DataPtr& node, const Placement& placement);
    // Also runs the scene's installers and starts its container.
    static void BuildScene(const DataPtr& node, Scene& scene);
    static const DataPtr& SourceOf(const SceneObject& object);

private:
    struct NewComponent {
        Component* component;
        const TypeRegistry::ComponentType* type;
        const Data::Entry* source;
    };

    void Fill(SceneObject& object, const DataPtr& node);
    void AddComponent(SceneObject& object, const FieldValue& item);
    void ReadFields(const SceneObject& root) const;
    void Inject(Container& container) const;

    std::vector<NewComponent> _components;
};

} // namespace Engine
