// Templates, read when first used.
#include "Engine/Assets/Template.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/ObjectBuilder.h"
#include "Engine/Scene/World.h"

namespace Engine {

// Holds one reference to a template and puts off the work until it is used. Node fetches the
// expanded node once and keeps it; Instantiate builds a new object from it each time and then runs
// the check. Prototype keeps a single copy under the prototype scene.
TemplateSource::TemplateSource(const FieldValue& reference, Check check)
    : _reference(reference.Shared())
    , _key(reference.Key())
    , _check(check)
{
}

const DataPtr& TemplateSource::Node()
{
    if (!_node) {
        _node = World::Current().GetContent().Node(FieldValue(_reference, _key));
    }
    return _node;
}

SceneObject& TemplateSource::Instantiate(const Placement& placement)
{
    SceneObject& root = ObjectBuilder::Build(Node(), placement);
    _check(root, FieldValue(_reference, _key));
    return root;
}

const SceneObject& TemplateSource::Prototype()
{
    if (!_prototype) {
        // Set only when Instantiate succeeds, so after a failure the next call tries again.
        _prototype = &Instantiate({.parent = &World::Current().PrototypeScene().Root()});
    }
    return *_prototype;
}

TemplateSource& FindTemplate(const FieldValue& reference, TemplateSource::Check check)
{
    return World::Current().GetContent().FindTemplate(reference, check);
}

SceneObject& InstantiateCopy(const SceneObject& original, const Placement& placement)
{
    return ObjectBuilder::Build(ObjectBuilder::SourceOf(original), placement);
}

} // namespace Engine
