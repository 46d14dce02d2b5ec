// Event streams and observable values. Events are delivered inside the call that fires them.
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"

#include <type_traits>
#include <utility>

namespace Engine {

// The payload of an event that carries nothing.
struct Unit {};

// The listening side of an event. A handler takes the payload or nothing.
template <class T = Unit>
class Stream {
public:
    template <class Handler>
    Subscription Subscribe(Handler handler, std::shared_ptr<Scope> scope = Scope::Current()) const
    {
        return _signal.Connect(
            [handler = std::move(handler)]([[maybe_unused]] const void* payload) mutable {
                if constexpr (std::is_invocable_v<Handler&, const T&>) {
                    handler(*static_cast<const T*>(payload));
                } else {
                    handler();
                }
            },
            std::move(scope));
    }

    // Completes inside the next event.
    Task<> Next() const
    {
        const TaskSource source;
        const Subscription subscription = Subscribe([source] { source.Complete(); });
        co_await source.GetTask();
    }

protected:
    Signal _signal;
};

template <class T = Unit>
class Subject : public Stream<T> {
public:
    void Fire(const T& payload) const { this->_signal.Emit(&payload); }
    void Fire() const
        requires std::is_same_v<T, Unit>
    {
        Fire(Unit{});
    }
};

// A value that tells a new observer its state at once, and then every change.
template <class T>
class Observable {
public:
    explicit Observable(T value = {})
        : _value(std::move(value))
    {
    }

    const T& Value() const { return _value; }

    void SetValue(T value)
    {
        if (value != _value) {
            _value = std::move(value);
            _changed.Fire(_value);
        }
    }

    template <class Handler>
    Subscription Subscribe(Handler handler, std::shared_ptr<Scope> scope = Scope::Current()) const
    {
        handler(_value);
        return _changed.Subscribe(std::move(handler), std::move(scope));
    }

private:
    T _value;
    Subject<T> _changed;
};

// Fires once a frame, before the components are updated.
const Stream<>& EveryUpdate();

} // namespace Engine
