// Templates: trees of objects, described in content, of which the game makes copies.
#pragma once

#include "Engine/Assets/Fields.h"

#include <optional>
#include <string>

namespace Engine {

class Container;

// Where a new copy goes. It stands there, and has its services, before it wakes.
struct Placement {
    SceneObject* parent = nullptr;  // None: the active scene.
    Container* container = nullptr; // None: nothing is injected.
    std::optional<Vec3> position{}; // In the world; none: as the template has it.
    std::optional<Quat> rotation{};
};

// A template as content refers to it. Its files are read when it is first used.
class TemplateSource {
public:
    // Raises a ContentError when the root is not what the referring field needs.
    using Check = void (*)(const SceneObject& root, const FieldValue& reference);

    TemplateSource(const FieldValue& reference, Check check);

    SceneObject& Instantiate(const Placement& placement);
    const SceneObject& Prototype();
    const SourceLocation& Location() const { return _reference->location; }

private:
    const DataPtr& Node();

    DataPtr _reference;
    std::string _key;
    Check _check;
    DataPtr _node;
    const SceneObject* _prototype = nullptr;
};

TemplateSource& FindTemplate(const FieldValue& reference, TemplateSource::Check check);

// A template whose root has a component T. Plain Template<> gives the root object itself.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(const FieldValue& reference)
        : _source(&FindTemplate(reference, &Check))
    {
    }

    explicit operator bool() const { return _source != nullptr; }

    T& Instantiate(const Placement& placement = {}) const { return *Pick(Source().Instantiate(placement)); }
    // A copy that never wakes and is never drawn, for reading the template's fields.
    const T& Prototype() const { return *Pick(Source().Prototype()); }
    const SourceLocation& Location() const { return Source().Location(); }

private:
    template <class Root>
    static auto* Pick(Root& root)
    {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &root;
        } else {
            return root.template GetComponent<T>();
        }
    }

    static void Check(const SceneObject& root, const FieldValue& reference)
    {
        if (!Pick(root)) {
            reference.Fail("the template's root has no " + TypeName(typeid(T)));
        }
    }

    TemplateSource& Source() const
    {
        if (!_source) {
            throw std::logic_error("The template is not set");
        }
        return *_source;
    }

    TemplateSource* _source = nullptr;
};

template <class T>
inline constexpr bool IS_REFERENCE_FIELD<Template<T>> = true;

template <class T>
void ReadField(const FieldValue& value, Template<T>& field)
{
    field = Template<T>(value);
}

// A template by its content name, for tests and tools.
template <class T = SceneObject>
Template<T> LoadTemplate(const std::string& name)
{
    return Template<T>(FieldValue(Data::Parse(name, name), "template"));
}

// A fresh copy of an object as its template or scene describes it.
SceneObject& InstantiateCopy(const SceneObject& original, const Placement& placement);

} // namespace Engine
