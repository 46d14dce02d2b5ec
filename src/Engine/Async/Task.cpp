// Tasks: starting, resuming and ending coroutines within their scopes.
#include "Engine/Async/Task.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/World.h"

namespace Engine {

TaskState::~TaskState()
{
    if (_error && !_wasErrorSeen) {
        ReportError(_error, _source);
    }
}

void TaskState::Fail(std::exception_ptr error)
{
    _error = std::move(error);
    _source = LabelOf(_scope, _starter); // While whatever it names still lives.
    if (IsFatal(_error)) {
        _wasErrorSeen = true;
        ReportError(_error);
    }
}

void TaskState::RethrowError()
{
    if (_error) {
        _wasErrorSeen = true;
        std::rethrow_exception(_error);
    }
}

void TaskState::Begin(std::coroutine_handle<> frame, const std::shared_ptr<Scope>& scope)
{
    const std::shared_ptr<TaskState> self = shared_from_this();
    _frame = frame;
    _scope = scope;
    _starter = Scope::StarterFor(scope);
    _scope->_tasks.push_back(self);
    if (_starter) {
        _starter->_started.push_back(self);
    }
    // Begun for a component that has failed, by the hooks that undo what it began, say, it never runs, and whoever
    // awaits it is not left waiting.
    if (IsAbandoned()) {
        EndLater();
        return;
    }
    Run();
    if (_frame && IsAbandoned()) {
        EndLater(); // Its component failed while it ran.
    }
}

void TaskState::EndLater()
{
    World::Current().FinishLater(shared_from_this());
}

void TaskState::Run()
{
    const InScope inScope(_scope, _starter);
    _frame.resume();
}

void TaskState::Finish()
{
    const std::shared_ptr<TaskState> self = shared_from_this();
    _isDone = true;
    if (_frame) {
        std::erase(_scope->_tasks, self);
        if (_starter) {
            std::erase(_starter->_started, self);
        }
        std::exchange(_frame, nullptr).destroy();
    }
    for (const std::weak_ptr<TaskState>& entry : std::exchange(_waiters, {})) {
        if (const std::shared_ptr<TaskState> waiter = entry.lock(); waiter && waiter->_frame) {
            if (waiter->IsLive()) {
                waiter->Run();
            } else if (waiter->IsAbandoned()) {
                waiter->EndLater();
            }
        }
    }
}

bool TaskState::WaitFor(TaskState& other)
{
    if (!other._isDone) {
        other._waiters.push_back(weak_from_this());
    } else if (IsAbandoned()) {
        EndLater();
    }
    return !other._isDone || !IsLive();
}

Task<> CompletedTask()
{
    const TaskSource source;
    source.Complete();
    return source.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    for (const Task<>& task : tasks) {
        co_await task;
    }
}

} // namespace Engine
