// Tasks: coroutines that run inside the call up to their first wait and never outlive their scope.
//
// A coroutine whose first parameter, or whose object for a member, is a component belongs to the component, and one
// whose first is a scene object to the object; any other belongs to the current scope. One that a component starts for
// anything but a component also ends if a hook of that component fails.
// A coroutine takes by value whatever may not outlive its first wait, and no capturing lambda is a coroutine.
#pragma once

#include "Engine/Async/Scope.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

// What a task's handles, its frame and its waiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    // Logs an error that nobody has awaited.
    ~TaskState();

    bool IsDone() const { return _isDone; }
    // A fatal error comes out at the end of the frame, even while somebody holds the task and has yet to await it.
    void Fail(std::exception_ptr error);
    void RethrowError();

    void Begin(std::coroutine_handle<> frame, const std::shared_ptr<Scope>& scope);
    // Destroys the frame, if there is one, and resumes the waiters.
    void Finish();
    // Whether this task must suspend to wait for `other`. In a closed scope it stays suspended for good.
    bool WaitFor(TaskState& other);

private:
    void Run();
    bool IsLive() const { return _scope->IsOpen() && !IsAbandoned(); }
    // Its scope, or the component that started it for others, has failed: it ends as though destroyed, at the end of
    // the frame.
    bool IsAbandoned() const { return _scope->HasFailed() || (_starter && _starter->HasFailed()); }
    // Ends it with the frame's destroyed objects: it may be running now.
    void EndLater();

    std::coroutine_handle<> _frame;
    std::shared_ptr<Scope> _scope;
    std::shared_ptr<Scope> _starter; // The component that started it for its scope, if any, and answers for it.
    std::string _source;
    std::vector<std::weak_ptr<TaskState>> _waiters;
    std::exception_ptr _error;
    bool _isDone = false;
    bool _wasErrorSeen = false;
};

namespace Detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T>
concept HasLifetime = requires(const T& owner) {
    { owner.Lifetime() } -> std::convertible_to<std::shared_ptr<Scope>>;
};

// A component, whose own work ends before its object does when one of its hooks fails.
template <class T>
concept HasOwnScope = requires(const T& owner) {
    { owner.OwnScope() } -> std::convertible_to<std::shared_ptr<Scope>>;
};

// The scope of what `owner` begins.
template <HasLifetime Owner>
const std::shared_ptr<Scope>& ScopeOf(const Owner& owner)
{
    if constexpr (HasOwnScope<Owner>) {
        return owner.OwnScope();
    } else {
        return owner.Lifetime();
    }
}

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    template <HasLifetime Owner, class... Args>
    explicit PromiseBase(const Owner& owner, const Args&...)
        : _scope(ScopeOf(owner))
    {
    }

    TaskState& State() const { return *_state; }

    Task<T> get_return_object() const { return Task<T>(_state); }
    void unhandled_exception() const { _state->Fail(std::current_exception()); }

    // The body runs from inside the first suspension, so that it starts as it resumes: in its scope.
    auto initial_suspend() const noexcept
    {
        struct Begin : std::suspend_always {
            const PromiseBase& promise;
            void await_suspend(std::coroutine_handle<> frame) const { promise._state->Begin(frame, promise._scope); }
        };
        return Begin{{}, *this};
    }

    auto final_suspend() const noexcept
    {
        struct End : std::suspend_always {
            TaskState& state;
            void await_suspend(std::coroutine_handle<>) const noexcept { state.Finish(); }
        };
        return End{{}, *_state};
    }

protected:
    std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
    std::shared_ptr<Scope> _scope = Scope::Current();
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) const { this->_state->value = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() const {}
};

} // namespace Detail

// A handle to a running or finished task. Awaiting one whose scope has ended resumes the waiter, with an error
// if it wanted a result.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state)
        : _state(std::move(state))
    {
    }

    bool IsDone() const { return _state->IsDone(); }
    // Lets the task run on unawaited. Its error, if any, is logged.
    void Forget() const {}

    // The result of a finished task; raises its error.
    T Result() const
    {
        _state->RethrowError();
        if constexpr (!std::is_void_v<T>) {
            if (!_state->value) {
                throw std::logic_error("The task has not given a result");
            }
            return *_state->value;
        }
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        return waiter.promise().State().WaitFor(*_state);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskResult<T>> _state;
};

// A task that is completed by hand.
class TaskSource {
public:
    Task<> GetTask() const { return Task<>(_state); }
    // Resumes the waiters inside the call.
    void Complete() const { _state->Finish(); }

private:
    std::shared_ptr<Detail::TaskResult<void>> _state = std::make_shared<Detail::TaskResult<void>>();
};

Task<> CompletedTask();
// Ends when every one has ended, or with the first error in list order.
Task<> WhenAll(std::vector<Task<>> tasks);

// Asks a task to end early. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _flag && *_flag; }

private:
    friend class CancellationSource;
    std::shared_ptr<bool> _flag;
};

class CancellationSource {
public:
    CancellationSource() { _token._flag = std::make_shared<bool>(false); }

    const CancellationToken& Token() const { return _token; }
    void Cancel() const { *_token._flag = true; }

private:
    CancellationToken _token;
};

} // namespace Engine
