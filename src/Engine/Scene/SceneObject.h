// A node of a scene's hierarchy: a name, a transform, components and children.
#pragma once

#include "Engine/Async/Scope.h"
#include "Engine/Core/Math.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Data;
class Scene;

class SceneObject {
public:
    // Objects come from templates, or from CreateChild.
    SceneObject(std::string name, Scene& scene);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    Scene& GetScene() const { return *_scene; }
    const std::shared_ptr<Scope>& Lifetime() const { return _lifetime; }

    // Ends the object and all below it at once: hooks run, handles read as none, tasks and tweens stop. The memory
    // stays until the end of the frame. Destroying twice does nothing.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _lifetime->IsClosed(); }
    // Moves the object into the application's scene.
    void SurviveSceneLoads();

    // None only for a scene's root.
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    SceneObject& CreateChild(std::string name);
    // Becomes the last child of `parent`, which is neither the object itself nor below it.
    void SetParent(SceneObject& parent, bool keepWorldPose = true);
    // From the scene's name down, as "Scene/Name/#2", where an object without a name stands as its place among its
    // siblings.
    std::string Path() const;
    // "Name" or "Name/Name": each name is the nearest descendant so named.
    SceneObject* Find(std::string_view path) const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    // Active itself and all the way up.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    // Zero while the object is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Adds a component made in code; it wakes at once on an active object.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        RefreshComponents();
        return added;
    }

    // T may be a component class or an interface.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (T* found = Cast<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // These three include the object itself. Searches downward go in hierarchy order.
    template <class T>
    T* GetComponentInParent() const
    {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

private:
    friend class ObjectBuilder;
    friend class Scene;

    // Deferred, so that Component may be incomplete where this header is read.
    template <class T, class C>
    static T* Cast(C* component)
    {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const
    {
        for (const auto& component : _components) {
            if (T* match = Cast<T>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            if (includeInactive || child->_isActiveSelf) {
                child->Collect(found, includeInactive);
            }
        }
    }

    // Parents first.
    template <class F>
    void Visit(const F& visit)
    {
        visit(*this);
        for (const auto& child : _children) {
            child->Visit(visit);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void RefreshComponents();
    void MarkMoved();

    std::string _name;
    Scene* _scene;
    std::shared_ptr<Scope> _lifetime;
    std::shared_ptr<const Data> _source;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;

    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _hasMoved = true;

    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDying = false;
};

} // namespace Engine
