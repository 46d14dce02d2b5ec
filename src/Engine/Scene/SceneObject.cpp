// A node of a scene's hierarchy.
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/World.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {

namespace {

// Keeps a tree in which each parent owns its children, with two derived values per object: a
// cached world matrix and an active state. Moves only mark matrices as stale, and LocalToWorld
// rebuilds them when asked. Changes of parent, activity or components end in RefreshComponents,
// which settles the active state from that object down before it calls hooks. Destroy takes an
// object out of the tree in steps and hands its memory to the World, so the object outlives the
// call.
Vec3 WorldScale(const SceneObject& object)
{
    const Mat4& matrix = object.LocalToWorld();
    // The axis columns carry the scale as their length. A length has no sign, so a mirrored axis
    // reads like a plain one.
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

SceneObject* FindNearest(const SceneObject& root, std::string_view name)
{
    std::vector<const SceneObject*> queue{&root};
    // Breadth first, so a child is found before a grandchild of the same name. The queue grows
    // inside the loop, which is why it is walked by index. The root itself is not matched.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->Children()) {
            if (child->Name() == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

SceneObject::SceneObject(std::string name, Scene& scene)
    : _name(std::move(name))
    , _scene(&scene)
    , _lifetime(std::make_shared<Scope>(scene.Lifetime()))
{
    // The label reads this object whenever it is asked for, so the destructor has to clear it.
    _lifetime->SetLabel([this] { return _name.empty() ? Path() : _name; });
}

SceneObject::~SceneObject()
{
    _lifetime->Close();
    _lifetime->SetLabel(nullptr); // Handles may keep the scope.
}

void SceneObject::Destroy()
{
    if (_isDying) {
        return;
    }
    // The whole subtree is marked before any hook runs. A hook that destroys something in it then
    // returns at once, and RefreshComponents counts all of it as inactive.
    Visit([](SceneObject& object) { object._isDying = true; });

    // The hooks run first, while the handles among these objects still hold.
    RefreshComponents();
    // Inactive components are included, because they have to end as well.
    for (Component* component : GetComponentsInChildren<Component>(true)) {
        component->End();
    }
    Visit([](SceneObject& object) { object._lifetime->Close(); });
    // A scene's root has no parent to be taken from, so it is ended here but stays with its owner.
    if (_parent) {
        // The call may come from a hook of this very object, so its memory must outlast the call.
        World::Current().ReleaseLater(Detach());
    }
}

void SceneObject::DestroyChildren()
{
    // A copy, since each Destroy takes its child out of _children. A sibling that a hook destroyed
    // meanwhile is still held by the world, and destroying it again does nothing.
    std::vector<SceneObject*> children;
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    for (SceneObject* child : children) {
        child->Destroy();
    }
}

void SceneObject::SurviveSceneLoads()
{
    SetParent(World::Current().ApplicationScene().Root());
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>(std::move(name), *_scene));
    child._parent = this;
    child._layer = _layer;
    // A new child is active itself and has no components, so its parent's state is right without a
    // refresh.
    child._isActive = _isActive;
    return child;
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPose)
{
    if (_isDying || parent._isDying || !_parent) {
        throw std::logic_error("A destroyed object or a scene's root cannot be moved, nor moved into");
    }
    // Starts at the new parent itself, and runs before anything changes, so a refused move leaves
    // the tree as it was.
    for (const SceneObject* above = &parent; above; above = above->_parent) {
        if (above == this) {
            throw std::logic_error("An object cannot be moved under itself or one of its descendants");
        }
    }
    // Read while the old parent still counts, because Detach clears it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 oldScale = WorldScale(*_parent);

    parent._children.push_back(Detach());
    _parent = &parent;
    // Each object's scope hangs from its scene's, not from its parent object's, so every one below
    // has to move too.
    Visit([&parent](SceneObject& object) {
        object._scene = parent._scene;
        object._lifetime->MoveTo(parent._scene->Lifetime());
    });
    MarkMoved();

    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // With a local scale of 1, an old parent scaled by 2 and a new one by 4, the local scale
        // becomes 1 * 2 / 4 = 0.5 and the size stays 2. A new parent flat on some axis would mean
        // a division by zero, so the local scale is then kept.
        if (const Vec3 newScale = WorldScale(parent); newScale.x * newScale.y * newScale.z != 0) {
            SetLocalScale(_localScale * oldScale / newScale);
        }
    }
    RefreshComponents();
}

std::string SceneObject::Path() const
{
    if (!_parent) {
        return _name;
    }
    std::string step = _name;
    if (step.empty()) {
        const auto& siblings = _parent->_children;
        // The place counts from zero: the third child is "#2".
        step = "#" +
               std::to_string(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
    }
    return _parent->Path() + "/" + step;
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // "Door/Handle" finds the nearest Door and then searches only below it. There is no way back:
    // if that Door has no Handle, the result is null even if a farther Door has one.
    SceneObject* found = FindNearest(*this, path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

void SceneObject::SetActive(bool isActive)
{
    if (_isActiveSelf != isActive) {
        _isActiveSelf = isActive;
        RefreshComponents();
    }
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    _localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const
{
    // Multiplied up the parents rather than read from the matrix, whose axes also carry scale.
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    // For a unit rotation the conjugate is the inverse. Under a parent turned by 30 degrees, a
    // wanted 90 about the same axis gives a local 60. Normalizing keeps rounding errors from
    // adding up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

const Mat4& SceneObject::LocalToWorld() const
{
    if (_hasMoved) {
        const glm::mat3 turn = glm::mat3_cast(_localRotation);
        // Scales first, then turns, then moves.
        const Mat4 local(Vec4(turn[0] * _localScale.x, 0), Vec4(turn[1] * _localScale.y, 0),
                         Vec4(turn[2] * _localScale.z, 0), Vec4(_localPosition, 1));
        // Asking the parent refreshes it too, all the way up. MarkMoved relies on this: whatever
        // lies below a stale object is stale as well.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _hasMoved = false;
    }
    return _localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    const glm::mat3 axes(LocalToWorld());
    // The determinant is the product of the scales: a uniform 1e-7 gives 1e-21 and counts as
    // nothing. Subtracting the position first leaves only the three axes to invert.
    return std::abs(glm::determinant(axes)) < 1e-20f ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->_object = this;
    component->_ownScope = Scope::ForComponent(_lifetime);
    // Refers to the component, not to the pointer that is moved away on the next line.
    component->_ownScope->SetLabel([&added = *component] { return added.Label(); });
    _components.push_back(std::move(component));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    // Needs a parent. The caller receives the only owner, so dropping the result deletes this
    // object.
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Moved out before the erase, which would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*entry);
    siblings.erase(entry);
    return self;
}

// Brings the hooks of everything from here down in line with what is active: all wake before any is enabled.
void SceneObject::RefreshComponents()
{
    // Gathered before any hook runs, since hooks may change the tree that Visit walks.
    std::vector<Component*> components;
    Visit([&components](SceneObject& object) {
        // Visit goes parents first, so the parent's state is already the new one here.
        const bool isParentActive = object._parent ? object._parent->_isActive : object._scene->IsLive();
        object._isActive = object._isActiveSelf && isParentActive && !object._isDying;
        for (const auto& component : object._components) {
            components.push_back(component.get());
        }
    });
    for (Component* component : components) {
        component->Wake();
    }
    for (Component* component : components) {
        component->RefreshEnabled();
    }
}

void SceneObject::MarkMoved()
{
    // Below a moved object everything is marked already.
    if (!std::exchange(_hasMoved, true)) {
        for (const auto& child : _children) {
            child->MarkMoved();
        }
    }
}

} // namespace Engine
