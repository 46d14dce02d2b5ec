// Behaviour attached to a scene object.
//
// A component is created, its fields are read, its `Inject` method (if it has one) is called with services, and
// then, as soon as its object is active: Awake, OnEnable, Start before its first frame, the three per-frame hooks,
// OnDisable and OnDestroy. A hook's error is logged with the component's label, what belongs to the component ends as
// it would on its destruction, and so does what it started for others; it is then given only the OnDisable and
// OnDestroy that undo what it began.
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {

class Container;
class Fields;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Names the fields that content may set.
    virtual void DeclareFields(Fields&) {}

    SceneObject& Object() const { return *_object; }
    // A component lives as long as its object.
    const std::shared_ptr<Scope>& Lifetime() const { return _object->Lifetime(); }
    // What belongs to the component: its own coroutines, its subscriptions, and the tweens and sequences that it is
    // the target or the owner of, whoever's code made them. They end with the object. When one of the component's
    // hooks fails, they and the tweens, tasks and subscriptions that its code started for anything but a component
    // never run again, and the frames of those tasks are destroyed with the frame's destroyed objects.
    const std::shared_ptr<Scope>& OwnScope() const { return _ownScope; }
    // Its object's name, or, for an object without one, the object's place in its scene and the component's type.
    std::string Label() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isEnabled && _object->IsActive(); }

protected:
    // Subscribes for as long as the component lives and none of its hooks has failed.
    template <class Source, class Handler>
    void Listen(const Source& source, Handler handler)
    {
        _subscriptions.Add(source.Subscribe(std::move(handler), OwnScope()));
    }

    // Calls a hook of its own that the engine calls with arguments, as for the pointer, as it calls the others: as the
    // component's code, with an error logged under its label and ending what the component began. Whether the hook
    // ran to its end.
    template <class Hook>
    bool CallHook(const Hook& hook)
    {
        const InScope inScope(_ownScope);
        if (Guarded(hook, [this] { return Label(); })) {
            return true;
        }
        EndForFailure();
        return false;
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only after Awake.
    virtual void OnDestroy() {}

private:
    friend class ComponentLoop;
    friend class SceneObject;

    enum Phase { START, UPDATE, ANIMATE, LATE_UPDATE, PHASE_COUNT };

    // A hook that is not overridden takes itself off the frame loop.
    virtual void Update() { _wantsPhase[UPDATE] = false; }
    // After the tweens, before waiting tasks resume.
    virtual void Animate() { _wantsPhase[ANIMATE] = false; }
    virtual void LateUpdate() { _wantsPhase[LATE_UPDATE] = false; }

    // Whether the hook ran to its end. After one has failed, only those that undo its waking and enabling are called.
    bool Call(void (Component::*hook)())
    {
        return CallHook([this, hook] { (this->*hook)(); });
    }
    void EndForFailure();
    void Wake();
    void RefreshEnabled();
    void End();

    SceneObject* _object = nullptr;
    std::shared_ptr<Scope> _ownScope;
    CompositeDisposable _subscriptions;
    std::array<bool, PHASE_COUNT> _wantsPhase{true, true, true, true};
    std::array<bool, PHASE_COUNT> _isListed{};
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasEnded = false;
    bool _isLabelKept = false;
    bool _hasFailed = false;
};

// A component that fills its scene's container, before anything is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

// Calls the per-frame hooks of the running components, in the order they were enabled.
class ComponentLoop {
public:
    void Add(Component& component);
    void Start() { Run(Component::START, &Component::Start); }
    void Update() { Run(Component::UPDATE, &Component::Update); }
    void Animate() { Run(Component::ANIMATE, &Component::Animate); }
    void LateUpdate() { Run(Component::LATE_UPDATE, &Component::LateUpdate); }
    // Forgets the components that no longer run; due before their memory goes.
    void Prune();

private:
    void Run(Component::Phase phase, void (Component::*hook)());
    void Prune(Component::Phase phase);

    std::array<std::vector<Component*>, Component::PHASE_COUNT> _lists;
};

} // namespace Engine
