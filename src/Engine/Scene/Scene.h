// A scene: a tree of objects, the container of their services, and the scope that their work belongs to.
#pragma once

#include "Engine/Async/Scope.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/SceneObject.h"

#include <memory>
#include <string>

namespace Engine {

class Scene {
public:
    // Nothing ever wakes in a scene that is not live.
    Scene(std::string name, Container* parentServices, bool isLive = true);
    // Ends the objects, then their tasks, then the services, and only then frees the objects.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::shared_ptr<Scope>& Lifetime() const { return _lifetime; }
    bool IsLive() const { return _isLive; }
    Container& Services() const { return *_services; }
    // The parent of the scene's top objects.
    SceneObject& Root() const { return *_root; }

private:
    std::string _name;
    bool _isLive;
    std::shared_ptr<Scope> _lifetime = std::make_shared<Scope>();
    std::unique_ptr<Container> _services;
    std::unique_ptr<SceneObject> _root;
};

// Destroys the task frames of a destroyed object and of all below it.
void ReleaseTasks(const SceneObject& object);

} // namespace Engine
