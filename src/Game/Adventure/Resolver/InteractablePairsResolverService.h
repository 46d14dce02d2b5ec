// The stage's list of card-pair rules, which finds the rule for a pair.
#pragma once

#include "Engine/Injection/Container.h"
#include "Game/Adventure/Resolver/InteractablePairsResolver.h"

#include <memory>
#include <vector>

namespace Quillmoor {

// A pair with a missing card has no rule.
class IInteractablePairsResolverService {
public:
    virtual ~IInteractablePairsResolverService() = default;

    virtual bool IsInteractionPossible(IInteractableArea* first, IInteractableArea* second) const = 0;
    // Fail when no rule applies.
    virtual ResolveResult CheckInteractionResult(IInteractableArea* first, IInteractableArea* second) const = 0;
    // Raises std::logic_error when no rule applies.
    virtual Task<> Resolve(IInteractableArea* first, IInteractableArea* second) = 0;
    virtual void AddResolver(std::unique_ptr<IInteractablePairsResolver> rule) = 0;
};

class InteractablePairsResolverService : public IInteractablePairsResolverService {
public:
    bool IsInteractionPossible(IInteractableArea* first, IInteractableArea* second) const override;
    ResolveResult CheckInteractionResult(IInteractableArea* first, IInteractableArea* second) const override;
    Task<> Resolve(IInteractableArea* first, IInteractableArea* second) override;
    void AddResolver(std::unique_ptr<IInteractablePairsResolver> rule) override;

private:
    // The best match; of equals, the earliest.
    IInteractablePairsResolver* FindResolver(const IInteractableArea* first, const IInteractableArea* second) const;

    std::vector<std::unique_ptr<IInteractablePairsResolver>> _resolvers;
};

// Lets a script add a rule for the rest of the scene.
class InteractablePairsResolverAddService {
public:
    InteractablePairsResolverAddService(Container& container, IInteractablePairsResolverService& resolver);

    template <std::derived_from<IInteractablePairsResolver> T>
    void AddResolver()
    {
        _resolver.AddResolver(_container.Create<T>());
    }

private:
    Container& _container;
    IInteractablePairsResolverService& _resolver;
};

} // namespace Quillmoor
