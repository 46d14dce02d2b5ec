// Makes scene objects from expanded nodes.
#include "Engine/Assets/ObjectBuilder.h"

#include "Engine/Assets/Content.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/World.h"

namespace Engine {

// Makes live objects from an expanded node in fixed phases. Fill creates the whole tree and
// attaches the components, noting each in `_components` with its type and the source of its
// fields. ReadFields then works through that list, when every object a field may name exists, and
// Inject hands out services. RefreshComponents comes last, so components have their fields and
// services by then. Build does this for one object under a parent; BuildScene does it for a
// scene's root and runs the installers between fields and injection.
SceneObject& ObjectBuilder::Build(const DataPtr& node, const Placement& placement)
{
    SceneObject& parent = placement.parent ? *placement.parent : World::Current().ActiveScene().Root();
    if (parent.IsDestroyed()) {
        throw std::logic_error("An object cannot be made under a destroyed one");
    }

    SceneObject& root = parent.CreateChild("");
    try {
        ObjectBuilder builder;
        builder.Fill(root, node);
        // Overrides what Fill has read from the node, before any component gets its fields or
        // services.
        if (placement.position) {
            root.SetPosition(*placement.position);
        }
        if (placement.rotation) {
            root.SetRotation(*placement.rotation);
        }
        builder.ReadFields(root);
        if (placement.container) {
            builder.Inject(*placement.container);
        }
    } catch (...) {
        // Removes the half-built tree, so that a failure in any phase leaves nothing under the
        // parent.
        root.Destroy();
        throw;
    }
    root.RefreshComponents();
    return root;
}

void ObjectBuilder::BuildScene(const DataPtr& node, Scene& scene)
{
    // Work that installers, injection and hooks start without an owner then belongs to this scene.
    const InScope inScope(scene.Lifetime());
    SceneObject& root = scene.Root();
    ObjectBuilder builder;
    builder.Fill(root, node);
    builder.ReadFields(root);
    // Installers are components too: they need their fields before they run, and must have made
    // their bindings before Inject asks for services.
    for (Installer* installer : root.GetComponentsInChildren<Installer>()) {
        try {
            installer->InstallBindings(scene.Services());
        } catch (...) {
            RethrowNaming(TypeName(typeid(*installer)));
        }
    }
    root._isActive = true; // What injection instantiates wakes at once.
    builder.Inject(scene.Services());
    scene.Services().Start();
    root.RefreshComponents();
}

const DataPtr& ObjectBuilder::SourceOf(const SceneObject& object)
{
    // Only Fill sets the source. It is the node as content gave it, so a copy does not take over
    // later changes to the object.
    if (!object._source) {
        throw std::logic_error("Only an object made from content can be copied");
    }
    return object._source;
}

void ObjectBuilder::Fill(SceneObject& object, const DataPtr& node)
{
    object._source = node;
    object._isActive = false;

    Fields fields(FieldValue(node, "children"));
    fields("name", object._name);
    fields("active", object._isActiveSelf);
    fields("layer", object._layer);
    fields("position", object._localPosition);
    fields("rotation", object._localRotation);
    fields("scale", object._localScale);
    // The position, rotation and scale were written straight into the members, past the setters.
    object.MarkMoved();
    const std::optional<FieldValue> components = fields.Take("components", false);
    const std::optional<FieldValue> children = fields.Take("children", false);
    // Must follow both Take calls, or `components` and `children` would be refused as unknown.
    fields.RefuseUnknownKeys();

    if (components) {
        for (const FieldValue& item : components->Items()) {
            AddComponent(object, item);
        }
    }
    if (children) {
        for (const FieldValue& child : children->Items()) {
            // A parameter that resolves to null thus leaves a child out; AddComponent treats
            // components alike.
            if (!child.IsNull()) {
                Fill(object.CreateChild(""), child.Shared());
            }
        }
    }
}

void ObjectBuilder::AddComponent(SceneObject& object, const FieldValue& item)
{
    const Data& data = item.Get();
    if (item.IsNull()) {
        return;
    }
    if (!item.IsScalar() && (data.kind != Data::Kind::Map || data.entries.size() != 1)) {
        item.Fail("expected a component's name, alone or with its fields");
    }
    // Points into the node's data, which stays alive through the object's `_source` until
    // ReadFields uses it.
    const Data::Entry* source = item.IsScalar() ? nullptr : &data.entries.front();
    const std::string& name = source ? source->key : data.text;
    const TypeRegistry::ComponentType* type = World::Current().GetContent().Types().FindComponent(name);
    if (!type) {
        throw ContentError(data.location, name, "there is no such component");
    }

    object.Attach(type->create());
    Component& component = *object.Components().back();
    _components.push_back({&component, type, source});
    if (!source) {
        // Without fields nothing can refer ahead, so what is required is missed right here.
        auto none = std::make_shared<Data>();
        // A missing required field is then reported where the component is named.
        none->location = data.location;
        ReadField(FieldValue(none, name), component);
    }
}

void ObjectBuilder::ReadFields(const SceneObject& root) const
{
    for (const auto& [component, type, source] : _components) {
        if (source) {
            // Names are looked up from the component's object, and no higher than the root of this
            // build.
            ReadField(FieldValue(source->value, source->key, &component->Object(), &root), *component);
        }
    }
}

void ObjectBuilder::Inject(Container& container) const
{
    for (const auto& [component, type, source] : _components) {
        if (type->inject) {
            // What `Inject` starts answers to this component. The list has an object's components
            // before those of its children, so they are injected in that order.
            const InScope inScope(component->OwnScope());
            try {
                type->inject(*component, container);
            } catch (...) {
                RethrowNaming(component->Label());
            }
        }
    }
}

} // namespace Engine
