// A lifetime that tasks, tweens and handlers belong to.
#include "Engine/Async/Scope.h"

#include "Engine/Async/Task.h"

namespace Engine {

namespace {

std::shared_ptr<Scope>& CurrentScope()
{
    // Outside any world, work belongs to the process.
    static std::shared_ptr<Scope> current = std::make_shared<Scope>();
    return current;
}

std::shared_ptr<Scope>& RunningScope()
{
    static std::shared_ptr<Scope> running;
    return running;
}

} // namespace

const std::shared_ptr<Scope>& Scope::Current()
{
    return CurrentScope();
}

const std::shared_ptr<Scope>& Scope::Running()
{
    return RunningScope();
}

std::string LabelOf(const std::shared_ptr<Scope>& scope, const std::shared_ptr<Scope>& starter)
{
    std::string label = scope->Label();
    return label.empty() && starter ? starter->Label() : label;
}

void Scope::ReleaseTasks()
{
    while (!_tasks.empty()) {
        const std::shared_ptr<TaskState> task = _tasks.back();
        task->Finish();
    }
}

InScope::InScope(const std::shared_ptr<Scope>& scope)
    : _outer(std::exchange(CurrentScope(), std::shared_ptr(scope->Outermost(scope))))
    , _outerRunning(std::exchange(RunningScope(), scope))
{
}

InScope::~InScope()
{
    CurrentScope() = std::move(_outer);
    RunningScope() = std::move(_outerRunning);
}

} // namespace Engine
