// A typed dependency container.
#include "Engine/Injection/Container.h"

#include "Engine/Core/TypeName.h"

#include <stdexcept>

namespace Engine {

namespace {

// Keeps a factory for each bound type and runs it at most once, when the type is first resolved.
// Resolve looks here and then in the parent. A factory built on Create resolves the constructor's
// references on its way, so dependencies are finished, and stored in _owned, before their user.
std::string NameOf(std::type_index key)
{
    const std::string wrapped = TypeName(key);
    // Keys are wrapped in std::type_identity, so the name is what stands between the first '<' and
    // the last '>'. Taking the last keeps a template's own brackets.
    const std::size_t start = wrapped.find('<') + 1;
    return WithoutNamespace(wrapped.substr(start, wrapped.rfind('>') - start));
}

} // namespace

Container::Container(Container* parent, std::shared_ptr<Scope> scope)
    : _parent(parent)
    , _scope(std::move(scope))
{
    BindInstance<Container>(*this);
}

Container::~Container()
{
    while (!_owned.empty()) {
        // One at a time from the back, so that a service goes before the dependencies that it may
        // still use.
        _owned.pop_back();
    }
}

void Container::Start()
{
    const InScope inScope(_scope);
    // Taking the list first means that a second Start repeats nothing, and that a service may bind
    // further start-ups without disturbing this loop. Resolving stays outside the try, since
    // Resolve names its own failures.
    for (const auto& [contract, resolve] : std::exchange(_startUp, {})) {
        IInitializable& service = resolve();
        try {
            service.Initialize();
        } catch (...) {
            RethrowNaming(NameOf(contract));
        }
    }
}

void Container::Bind(std::type_index contract, std::function<void*()> make)
{
    if (!_bindings.emplace(contract, Binding{std::move(make)}).second) {
        throw WiringError(NameOf(contract) + " is bound twice");
    }
}

void* Container::Resolve(std::type_index contract)
{
    const auto found = _bindings.find(contract);
    if (found == _bindings.end()) {
        if (!_parent) {
            throw WiringError(NameOf(contract) + " is not bound");
        }
        return _parent->Resolve(contract);
    }

    Binding& binding = found->second;
    if (!binding.instance) {
        if (binding.stage == Binding::Stage::Failed) {
            // Its own error has been raised already, and was no fault in the wiring.
            throw std::logic_error(NameOf(contract) + " has already failed to build");
        }
        // The stage was Unmade on the first visit. It is Making already if the factory came back
        // here, as when A needs B and B needs A. After success it stays Making, but the instance
        // is then found first.
        if (std::exchange(binding.stage, Binding::Stage::Making) == Binding::Stage::Making) {
            throw WiringError(NameOf(contract) + " depends on itself");
        }
        const InScope inScope(_scope);
        try {
            binding.instance = binding.make();
        } catch (...) {
            binding.stage = Binding::Stage::Failed;
            RethrowNaming(NameOf(contract));
        }
    }
    return binding.instance;
}

} // namespace Engine
