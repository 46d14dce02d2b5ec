// Collects the problems of the content, each with the place where it was written.
#pragma once

#include "Engine/Assets/Content.h"
#include "Engine/Scene/World.h"
#include "Game/Common.h"

namespace Quillmoor::Playtest {

class Findings {
public:
    explicit Findings(World& world)
        : _world(world)
    {
    }

    // Each gives back whether the condition holds. A problem is listed once, however often it is met.
    bool Require(bool condition, const Asset& asset, std::string_view key, std::string_view problem);
    bool Require(bool condition, const SceneObject& object, std::string_view key, std::string_view problem);
    const std::vector<std::string>& Problems() const { return _problems; }

    template <class T>
    std::vector<const T*> Definitions() const
    {
        std::vector<const T*> found;
        for (const Asset* asset : _world.GetContent().Assets()) {
            if (const auto* match = dynamic_cast<const T*>(asset)) {
                found.push_back(match);
            }
        }
        return found;
    }

    // One that the application cannot load without.
    template <class T>
    const T& Definition() const
    {
        return *Definitions<T>().at(0);
    }

    // In every scene and template.
    template <class T>
    std::vector<T*> Components() const
    {
        return _world.PrototypeScene().Root().GetComponentsInChildren<T>(true);
    }

private:
    void Add(const SourceLocation& location, std::string_view key, std::string_view problem);

    World& _world;
    std::vector<std::string> _problems;
};

// What content gave under this key to a component of the object; none if it left the key out.
DataPtr FindAuthored(const SceneObject& object, std::string_view key);

// The same as a value, which spares the game an accessor for every private field.
template <class T>
T Authored(const Component& component, std::string_view key)
{
    T value{};
    if (const DataPtr data = FindAuthored(component.Object(), key)) {
        ReadField(FieldValue(data, key), value);
    }
    return value;
}

} // namespace Quillmoor::Playtest
