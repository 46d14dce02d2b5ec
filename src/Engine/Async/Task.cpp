// Tasks: starting, resuming and ending coroutines within their scopes.
#include "Engine/Async/Task.h"

#include "Engine/Core/Errors.h"

namespace Engine {

TaskState::~TaskState()
{
    if (_error && !_wasErrorSeen) {
        ReportError(_error);
    }
}

void TaskState::Fail(std::exception_ptr error)
{
    _error = std::move(error);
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
    _scope->_tasks.push_back(self);
    Run();
}

void TaskState::Run()
{
    const InScope inScope(_scope);
    _frame.resume();
}

void TaskState::Finish()
{
    const std::shared_ptr<TaskState> self = shared_from_this();
    _isDone = true;
    if (_frame) {
        std::erase(_scope->_tasks, self);
        std::exchange(_frame, nullptr).destroy();
    }
    for (const std::weak_ptr<TaskState>& entry : std::exchange(_waiters, {})) {
        if (const std::shared_ptr<TaskState> waiter = entry.lock();
            waiter && waiter->_frame && waiter->_scope->IsOpen()) {
            waiter->Run();
        }
    }
}

bool TaskState::WaitFor(TaskState& other)
{
    if (!other._isDone) {
        other._waiters.push_back(weak_from_this());
    }
    return !other._isDone || !_scope->IsOpen();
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
