// A lifetime that tasks, tweens and handlers belong to: the application's, a scene's, a scene object's or a
// component's.
#pragma once

#include <memory>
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

    bool IsOpen() const { return !_isClosed && (!_outer || _outer->IsOpen()); }
    // Closed itself, rather than through the scope it is within.
    bool IsClosed() const { return _isClosed; }
    void MoveTo(std::shared_ptr<Scope> outer) { _outer = std::move(outer); }

    // Nothing of the scope runs again, though code that is running goes on to its next wait.
    void Close() { _isClosed = true; }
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
    bool _isClosed = false;
};

// Runs a block on behalf of a scope (for an object's or a component's scope: on behalf of its scene).
class InScope {
public:
    explicit InScope(const std::shared_ptr<Scope>& scope);
    ~InScope();
    InScope(const InScope&) = delete;
    InScope& operator=(const InScope&) = delete;

private:
    std::shared_ptr<Scope> _outer;
};

} // namespace Engine
