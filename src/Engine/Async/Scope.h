// A lifetime that tasks, tweens and handlers belong to: the application's, a scene's or a scene object's.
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
    // An object's scope, which also ends with its scene's.
    explicit Scope(std::shared_ptr<Scope> scene)
        : _scene(std::move(scene))
    {
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // The scene or application on whose behalf the running code runs. New work belongs to it.
    static const std::shared_ptr<Scope>& Current();

    bool IsOpen() const { return !_isClosed && !(_scene && _scene->_isClosed); }
    // Closed itself, rather than through its scene.
    bool IsClosed() const { return _isClosed; }
    void MoveTo(std::shared_ptr<Scope> scene) { _scene = std::move(scene); }

    // Nothing of the scope runs again, though code that is running goes on to its next wait.
    void Close() { _isClosed = true; }
    // Destroys the frames of its tasks, none of which may be running, and resumes whoever awaited them.
    void ReleaseTasks();

private:
    friend class TaskState;
    friend class InScope;

    std::shared_ptr<Scope> _scene;
    std::vector<std::shared_ptr<TaskState>> _tasks;
    bool _isClosed = false;
};

// Runs a block on behalf of a scope (for an object's scope: on behalf of its scene).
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
