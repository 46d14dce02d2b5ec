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
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // The scene or application on whose behalf the running code runs. New work belongs to it.
    static const std::shared_ptr<Scope>& Current();
    // The scope of the code that is running, as given to InScope: a component's, say, whose failure ends what it
    // started, wherever that belongs. None outside any.
    static const std::shared_ptr<Scope>& Running();

    bool IsOpen() const { return !_isClosed && (!_outer || _outer->IsOpen()); }
    // Closed itself, rather than through the scope it is within.
    bool IsClosed() const { return _isClosed; }
    void MoveTo(std::shared_ptr<Scope> outer) { _outer = std::move(outer); }

    // Nothing of the scope runs again, though code that is running goes on to its next wait.
    void Close() { _isClosed = true; }
    // Closes it for a failure of its owner's: then nothing that its code started runs again either.
    void Fail()
    {
        _isClosed = true;
        _hasFailed = true;
    }
    bool HasFailed() const { return _hasFailed; }

    // Names the owner in the log, while it lives: an object or a component. Empty for a scene's.
    std::string Label() const { return _label ? _label() : std::string(); }
    void SetLabel(std::function<std::string()> label) { _label = std::move(label); }
    // Destroys the frames of its tasks, none of which may be running, and resumes whoever awaited them.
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
    std::function<std::string()> _label;
    bool _isClosed = false;
    bool _hasFailed = false;
};

// Names the owner of `scope` or, for work that belongs to a scene, of whatever started it.
std::string LabelOf(const std::shared_ptr<Scope>& scope, const std::shared_ptr<Scope>& starter);

// Runs a block on behalf of a scope (for an object's or a component's scope: on behalf of its scene).
class InScope {
public:
    explicit InScope(const std::shared_ptr<Scope>& scope);
    ~InScope();
    InScope(const InScope&) = delete;
    InScope& operator=(const InScope&) = delete;

private:
    std::shared_ptr<Scope> _outer;
    std::shared_ptr<Scope> _outerRunning;
};

} // namespace Engine
