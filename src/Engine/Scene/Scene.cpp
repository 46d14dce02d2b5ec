// A scene and the order in which it is taken down.
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/World.h"

namespace Engine {

// Builds a scene's container and object tree, and takes them down in a fixed order: scopes close
// and objects end before task frames, services and memory go.
Scene::Scene(std::string name, Container* parentServices, bool isLive)
    : _name(std::move(name))
    , _isLive(isLive)
    , _services(std::make_unique<Container>(parentServices, _lifetime))
    , _root(std::make_unique<SceneObject>(_name, *this))
{
    _root->_isActive = isLive;
}

Scene::~Scene()
{
    _lifetime->Close();
    _root->Destroy();
    ReleaseTasks(*_root);
    _lifetime->ReleaseTasks();
    World::Current().ReleaseDestroyed();
    // Reset by hand, since members die in reverse order and _root would otherwise go before the
    // services.
    _services.reset();
    World::Current().Components().Prune();
}

void ReleaseTasks(const SceneObject& object)
{
    object.Lifetime()->ReleaseTasks();
    for (const auto& component : object.Components()) {
        component->OwnScope()->ReleaseTasks();
    }
    for (const auto& child : object.Children()) {
        ReleaseTasks(*child);
    }
}

} // namespace Engine
