// A lifetime that tasks, tweens and handlers belong to: the application's, a scene's, a scene object's or a
// component's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class TaskState;

class Scope {
public:
    // The application's or a scene's scope.
    Scope() = default;
    // A scope within another, which also ends with it: an object's within its scene's, a component's within its
    // object's.
    explicit Scope(std::shared_ptr<Scope> outer)
        : _outer(std::move(outer))
    {
    }
    // A component's, within its object's: what its code starts for anything but a component answers to it.
    static std::shared_ptr<Scope> ForComponent(std::shared_ptr<Scope> object);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // The scene or application on whose behalf the running code runs. New work belongs to it, unless it is given an
    // owner.
    static const std::shared_ptr<Scope>& Current();
    // The scope of the component that answers for the running code: the one whose hook or `Inject` it is, or whose own
    // handler, tween or task, or that started the work for others that is running. None for a scene's or an object's.
    static const std::shared_ptr<Scope>& Responsible();
    // The component that answers for work that is made now for `owner`: none when the owner is a component, since what
    // belongs to a component answers to it alone, whoever's code made it; otherwise the responsible one, if any.
    static std::shared_ptr<Scope> StarterFor(const std::shared_ptr<Scope>& owner);

    bool IsOpen() const { return !_isClosed && (!_outer || _outer->IsOpen()); }
    // Closed itself, rather than through the scope it is within.
    bool IsClosed() const { return _isClosed; }
    void MoveTo(std::shared_ptr<Scope> outer) { _outer = std::move(outer); }

    // Nothing of the scope runs again, though code that is running goes on to its next wait.
    void Close() { _isClosed = true; }
    // Closes a component's scope for a failure of the component: then nothing that answers to the component runs
    // again either.
    void Fail()
    {
        _isClosed = true;
        _hasFailed = true;
    }
    bool HasFailed() const { return _hasFailed; }
    bool IsComponentScope() const { return _isComponentScope; }

    // Names the owner in the log: an object or a component, while it lives, and a component that answers for work
    // still to run, as it was named when its object was destroyed. Empty for a scene's.
    std::string Label() const { return _label ? _label() : std::string(); }
    void SetLabel(std::function<std::string()> label) { _label = std::move(label); }
    // Destroys the frames of its tasks and, once it has failed, of the tasks that answer to it, none of which may be
    // running, and resumes whoever awaited them.
    void ReleaseTasks();

private:
    friend class TaskState;
    friend class InScope;

    // The scene or application at the top of the chain.
    const std::shared_ptr<Scope>& Outermost(const std::shared_ptr<Scope>& self) const
    {
        return _outer ? _outer->Outermost(_outer) : self;
    }

    std::shared_ptr<Scope> _outer;
    std::vector<std::shared_ptr<TaskState>> _tasks;
    std::vector<std::shared_ptr<TaskState>> _started; // Tasks that belong elsewhere and answer to this scope.
    std::function<std::string()> _label;
    bool _isComponentScope = false;
    bool _isClosed = false;
    bool _hasFailed = false;
};

// Names, for the log, the component that answers for work of `scope` that `starter` started, or else its owner.
std::string LabelOf(const std::shared_ptr<Scope>& scope, const std::shared_ptr<Scope>& starter);

// Runs a block of the work of `scope`, on behalf of its scene. The component responsible for it is the scope's own,
// or else the one that started the work.
class InScope {
public:
    explicit InScope(const std::shared_ptr<Scope>& scope, const std::shared_ptr<Scope>& starter = nullptr);
    ~InScope();
    InScope(const InScope&) = delete;
    InScope& operator=(const InScope&) = delete;

private:
    std::shared_ptr<Scope> _outer;
    std::shared_ptr<Scope> _outerResponsible;
};

} // namespace Engine
