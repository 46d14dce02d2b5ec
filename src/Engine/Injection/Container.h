// A typed dependency container that builds services through their constructors.
#pragma once

#include "Engine/Async/Scope.h"
#include "Engine/Core/Errors.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// A service that is not bound, is bound twice or depends on itself: a fault in the program, as fatal as one in content.
class WiringError : public FatalError {
public:
    using FatalError::FatalError;
};

// A service with work to do when its container starts.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class Container {
public:
    // What it does not hold is asked of `parent`. Its cached services are built on behalf of `scope`.
    explicit Container(Container* parent = nullptr, std::shared_ptr<Scope> scope = Scope::Current());
    // Destroys what it built, last first.
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Someone else's object, which must outlive the container.
    template <class Contract>
    void BindInstance(const std::type_identity_t<Contract>& instance)
    {
        BindMethod<Contract>([&instance]() -> Contract& { return const_cast<Contract&>(instance); });
    }

    // One instance, built when it is first needed.
    template <class Contract, class Concrete = Contract>
    void BindCached()
    {
        BindFactory<Contract>([this] { return Create<Concrete>(); });
    }

    // One instance, which `factory` makes (as a unique_ptr) when it is first needed.
    template <class Contract, class Factory>
    void BindFactory(Factory factory)
    {
        BindMethod<Contract>([this, factory = std::move(factory)]() -> Contract& {
            std::shared_ptr<Contract> made = factory();
            _owned.push_back(made);
            return *made;
        });
    }

    // One instance, which `method` finds or makes when it is first needed and someone else owns.
    template <class Contract, class Method>
    void BindMethod(Method method)
    {
        Bind(KeyOf<Contract>(), [method = std::move(method)]() -> void* { return &static_cast<Contract&>(method()); });
    }

    // A cached IInitializable that is built and initialized by Start.
    template <class T>
    void BindStartUp()
    {
        BindCached<T>();
        _startUp.push_back({KeyOf<T>(), [this]() -> IInitializable& { return Resolve<T>(); }});
    }

    // Builds and initializes the start-up services, naming the one whose error, of any kind, comes out.
    void Start();

    // Raises a WiringError when nothing is bound. Container itself resolves to this container.
    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(Resolve(KeyOf<T>()));
    }

    // Builds a T. Its constructor takes `extras` first; every further parameter is a reference that is resolved.
    template <class T, class... Extras>
    std::unique_ptr<T> Create(Extras&&... extras)
    {
        return Construct<T, MAX_DEPENDENCIES>(std::forward<Extras>(extras)...);
    }

    // Calls a method with each of its reference parameters resolved.
    template <class T, class Base, class... Parameters>
    void Invoke(T& object, void (Base::*method)(Parameters&...))
    {
        (object.*method)(Resolve<std::remove_const_t<Parameters>>()...);
    }

private:
    static constexpr int MAX_DEPENDENCIES = 16;

    // Wrapped, so that a dependency need only be declared where its user is built.
    template <class T>
    static std::type_index KeyOf()
    {
        return typeid(std::type_identity<T>);
    }

    // Stands for any constructor parameter, except that of T's copy constructor.
    template <class T>
    struct Dependency {
        Container& container;

        template <class U>
            requires(!std::is_same_v<std::remove_const_t<U>, T>)
        operator U&() const // NOLINT(google-explicit-constructor)
        {
            return container.Resolve<std::remove_const_t<U>>();
        }
    };

    template <class T, int Spare, class... Args>
    std::unique_ptr<T> Construct(Args&&... args)
    {
        if constexpr (std::is_constructible_v<T, Args...>) {
            return std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        } else {
            static_assert(Spare > 0, "No constructor takes these arguments followed by references");
            return Construct<T, Spare - 1>(std::forward<Args>(args)..., Dependency<T>{*this});
        }
    }

    struct Binding {
        enum class Stage { Unmade, Making, Failed };

        std::function<void*()> make;
        void* instance = nullptr;
        Stage stage = Stage::Unmade;
    };

    void Bind(std::type_index contract, std::function<void*()> make);
    void* Resolve(std::type_index contract);

    Container* _parent;
    std::shared_ptr<Scope> _scope;
    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
    struct StartUp {
        std::type_index contract;
        std::function<IInitializable&()> resolve;
    };

    std::vector<StartUp> _startUp;
};

} // namespace Engine
