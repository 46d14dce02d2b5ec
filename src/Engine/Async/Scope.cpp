// A lifetime that tasks, tweens and handlers belong to.
#include "Engine/Async/Scope.h"

#include "Engine/Async/Task.h"

namespace Engine {

namespace {

// Tracks on whose behalf code is running. One static slot holds the scene's or application's
// scope, another the component that answers for the work. InScope swaps both for a block and its
// destructor restores them, so blocks can nest.
std::shared_ptr<Scope>& CurrentScope()
{
    // Outside any world, work belongs to the process.
    static std::shared_ptr<Scope> current = std::make_shared<Scope>();
    return current;
}

std::shared_ptr<Scope>& ResponsibleScope()
{
    static std::shared_ptr<Scope> responsible;
    return responsible;
}

} // namespace

std::shared_ptr<Scope> Scope::ForComponent(std::shared_ptr<Scope> object)
{
    auto scope = std::make_shared<Scope>(std::move(object));
    scope->_isComponentScope = true;
    return scope;
}

const std::shared_ptr<Scope>& Scope::Current()
{
    return CurrentScope();
}

const std::shared_ptr<Scope>& Scope::Responsible()
{
    return ResponsibleScope();
}

std::shared_ptr<Scope> Scope::StarterFor(const std::shared_ptr<Scope>& owner)
{
    return owner->IsComponentScope() ? nullptr : ResponsibleScope();
}

std::string LabelOf(const std::shared_ptr<Scope>& scope, const std::shared_ptr<Scope>& starter)
{
    std::string label = starter ? starter->Label() : std::string();
    return label.empty() ? scope->Label() : label;
}

void Scope::ReleaseTasks()
{
    while (!_tasks.empty()) {
        // Takes the last task afresh each round, as finishing one may change the list, and holds
        // it so that it survives leaving the list. The loop relies on Finish to remove it.
        const std::shared_ptr<TaskState> task = _tasks.back();
        task->Finish();
    }
    while (_hasFailed && !_started.empty()) {
        const std::shared_ptr<TaskState> task = _started.back();
        task->Finish();
    }
}

// A component's scope answers for itself and ignores `starter`; for any other scope a null starter
// means that nobody answers.
InScope::InScope(const std::shared_ptr<Scope>& scope, const std::shared_ptr<Scope>& starter)
    : _outer(std::exchange(CurrentScope(), std::shared_ptr(scope->Outermost(scope))))
    // A copy first: `starter` may be the responsible scope itself.
    , _outerResponsible(std::exchange(ResponsibleScope(), std::shared_ptr(scope->IsComponentScope() ? scope : starter)))
{
}

InScope::~InScope()
{
    CurrentScope() = std::move(_outer);
    ResponsibleScope() = std::move(_outerResponsible);
}

} // namespace Engine
