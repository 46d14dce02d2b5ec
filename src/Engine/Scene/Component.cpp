// The life of a component and its place in the frame loop.
#include "Engine/Scene/Component.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/World.h"

#include <typeindex>

namespace Engine {

void Component::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    RefreshEnabled();
}

std::string Component::Label() const
{
    return _object->Name().empty() ? _object->Path() + " (" + TypeName(typeid(*this)) + ")" : _object->Name();
}

Component::~Component()
{
    if (_ownScope && !_isLabelKept) {
        _ownScope->SetLabel(nullptr);
    }
}

void Component::EndForFailure()
{
    // What the hook left undone would fail it again in every frame, or worse, and so would what the component began.
    _hasFailed = true;
    _wantsPhase.fill(false);
    _subscriptions.Clear();
    _ownScope->Fail();
    World::Current().ReleaseTasksLater(_ownScope); // One of them may be what is running now.
}

void Component::Wake()
{
    if (!_isAwake && !_hasFailed && _object->IsActive()) {
        _isAwake = true;
        // Awake already, so that nothing it enables wakes it again. One that did not wake is never enabled, nor
        // destroyed.
        _isAwake = Call(&Component::Awake);
    }
}

void Component::RefreshEnabled()
{
    // One that failed is still disabled, to undo its enabling.
    const bool shouldRun = _isAwake && !_hasFailed && IsActiveAndEnabled();
    if (std::exchange(_isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        World::Current().Components().Add(*this);
    }
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End()
{
    if (_isAwake && !std::exchange(_hasEnded, true)) {
        Call(&Component::OnDestroy);
    }
    _subscriptions.Clear();
    // Work that answers to it may fail after its object has left the scene, and is named as the component is now.
    if (_ownScope.use_count() > 1) {
        _ownScope->SetLabel([label = Label()] { return label; });
        _isLabelKept = true;
    }
}

void ComponentLoop::Add(Component& component)
{
    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
        if (component._wantsPhase[phase] && !std::exchange(component._isListed[phase], true)) {
            _lists[phase].push_back(&component);
        }
    }
}

void ComponentLoop::Run(Component::Phase phase, void (Component::*hook)())
{
    // By index: hooks enable further components.
    for (std::size_t i = 0; i < _lists[phase].size(); ++i) {
        Component& component = *_lists[phase][i];
        const bool isStartDue = component._wantsPhase[Component::START];
        if (component._isRunning && !component._hasFailed && isStartDue == (phase == Component::START) &&
            component.Lifetime()->IsOpen()) {
            component._wantsPhase[Component::START] = false;
            component.Call(hook);
        }
    }
    Prune(phase);
}

void ComponentLoop::Prune()
{
    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
        Prune(static_cast<Component::Phase>(phase));
    }
}

void ComponentLoop::Prune(Component::Phase phase)
{
    std::erase_if(_lists[phase], [phase](Component* component) {
        component->_isListed[phase] = component->_isRunning && component->_wantsPhase[phase];
        return !component->_isListed[phase];
    });
}

} // namespace Engine
