// Scoped subscriptions over libsigc++ slots.
#include "Engine/Events/Subscription.h"

#include "Engine/Core/Errors.h"

#include <sigc++/connection.h>
#include <sigc++/functors/slot.h>

#include <list>

namespace Engine {

Subscription::Subscription() = default;
Subscription::Subscription(Subscription&& other) noexcept = default;

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        Dispose();
        _connection = std::move(other._connection);
    }
    return *this;
}

Subscription::~Subscription()
{
    Dispose();
}

void Subscription::Dispose()
{
    if (_connection) {
        _connection->disconnect();
        _connection.reset();
    }
}

// A list of our own rather than sigc::signal, which allocates on every emission; some streams fire every frame.
struct Signal::Slots {
    struct Entry {
        sigc::slot<void(const void*)> slot;
        std::shared_ptr<Scope> scope;
        std::shared_ptr<Scope> starter; // The component that subscribed for the scope, if any, and answers for it.

        // Not once the component that subscribed for others has failed.
        bool IsLive() const { return !slot.empty() && scope->IsOpen() && !(starter && starter->HasFailed()); }
    };

    std::list<Entry> entries;
    int emissions = 0;

    void Sweep()
    {
        if (emissions == 0) {
            entries.remove_if([](const Entry& entry) { return !entry.IsLive(); });
        }
    }
};

Signal::Signal()
    : _slots(std::make_shared<Slots>())
{
}

Subscription Signal::Connect(std::function<void(const void*)> handler, std::shared_ptr<Scope> scope) const
{
    _slots->Sweep();
    std::shared_ptr<Scope> starter = Scope::StarterFor(scope);
    Slots::Entry& entry = _slots->entries.emplace_back(std::move(handler), std::move(scope), std::move(starter));
    Subscription subscription;
    subscription._connection = std::make_unique<sigc::connection>(entry.slot);
    return subscription;
}

void Signal::Emit(const void* payload) const
{
    const std::shared_ptr<Slots> slots = _slots; // A handler may destroy the signal.
    ++slots->emissions;
    auto entry = slots->entries.begin();
    for (std::size_t left = slots->entries.size(); left > 0; --left, ++entry) {
        if (entry->IsLive()) {
            const InScope inScope(entry->scope, entry->starter);
            Guarded([&] { entry->slot(payload); }, [&] { return LabelOf(entry->scope, entry->starter); });
        }
    }
    --slots->emissions;
    slots->Sweep();
}

} // namespace Engine
