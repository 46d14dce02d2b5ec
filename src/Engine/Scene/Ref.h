// A checked handle to a scene object or component: it reads as none from the moment the object is destroyed.
#pragma once

#include "Engine/Async/Scope.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : _target(target)
        , _lifetime(target ? target->Lifetime() : nullptr)
    {
    }
    Ref(T& target)
        : Ref(&target)
    {
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other)
        : Ref(other.Get())
    {
    }

    T* Get() const { return _lifetime && !_lifetime->IsClosed() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Both raise std::logic_error for none.
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (T* target = Get()) {
            return *target;
        }
        throw std::logic_error(_target ? "The object has been destroyed" : "The handle refers to no object");
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const Scope> _lifetime;
};

} // namespace Engine
