// Scoped subscriptions, and the untyped signal behind every event stream.
#pragma once

#include "Engine/Async/Scope.h"

#include <functional>
#include <memory>
#include <vector>

namespace sigc {
struct connection;
}

namespace Engine {

// Ends when it is destroyed, which may happen inside its own handler or after the stream has gone.
class [[nodiscard]] Subscription {
public:
    Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Dispose();

private:
    friend class Signal;
    std::unique_ptr<sigc::connection> _connection;
};

// Subscriptions that end together.
class CompositeDisposable {
public:
    void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    void Clear() { _subscriptions.clear(); }

private:
    std::vector<Subscription> _subscriptions;
};

// Calls its handlers in order, each in its scope and only while that is open. A handler added during an event
// misses that event; a handler's error is logged and the others still run.
class Signal {
public:
    Signal();
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription Connect(std::function<void(const void*)> handler, std::shared_ptr<Scope> scope) const;
    void Emit(const void* payload) const;

private:
    struct Slots;
    std::shared_ptr<Slots> _slots;
};

} // namespace Engine
