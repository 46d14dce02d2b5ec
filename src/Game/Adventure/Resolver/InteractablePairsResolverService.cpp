// Finding the rule for a pair of cards.
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"

namespace Quillmoor {

// Chooses one rule for a pair of cards and passes the question or the action on to it. Checks and
// Resolve each search the list anew through FindResolver, and Resolve does not ask whether the
// interaction is possible, so the caller has to get an Ok first.
bool InteractablePairsResolverService::IsInteractionPossible(IInteractableArea* first, IInteractableArea* second) const
{
    return CheckInteractionResult(first, second) == ResolveResult::Ok;
}

ResolveResult InteractablePairsResolverService::CheckInteractionResult(IInteractableArea* first,
                                                                       IInteractableArea* second) const
{
    const IInteractablePairsResolver* rule = FindResolver(first, second);
    // A rule is found only when both pointers are set, so they can be dereferenced here.
    return rule ? rule->IsInteractionPossible(*first, *second) : ResolveResult::Fail;
}

Task<> InteractablePairsResolverService::Resolve(IInteractableArea* first, IInteractableArea* second)
{
    IInteractablePairsResolver* rule = FindResolver(first, second);
    if (!rule) {
        throw std::logic_error("");
    }
    return rule->Resolve(*first, *second);
}

void InteractablePairsResolverService::AddResolver(std::unique_ptr<IInteractablePairsResolver> rule)
{
    // The service takes ownership. A rule added later stands behind the earlier ones and takes a
    // pair from them only by outweighing them.
    _resolvers.push_back(std::move(rule));
}

IInteractablePairsResolver* InteractablePairsResolverService::FindResolver(const IInteractableArea* first,
                                                                           const IInteractableArea* second) const
{
    if (!first || !second) {
        return nullptr;
    }
    IInteractablePairsResolver* best = nullptr;
    int bestWeight = 0;
    for (const auto& rule : _resolvers) {
        // Starting from 0 with a strict comparison passes over rules that do not apply and keeps
        // the first of equals: weights 0, 1, 2, 2 choose the third rule.
        if (const int weight = rule->GetMatchWeight(*first, *second); weight > bestWeight) {
            best = rule.get();
            bestWeight = weight;
        }
    }
    return best;
}

// Holds two references and owns neither, so the container and the service must both outlive it.
InteractablePairsResolverAddService::InteractablePairsResolverAddService(Container& container,
                                                                         IInteractablePairsResolverService& resolver)
    : _container(container)
    , _resolver(resolver)
{
}

} // namespace Quillmoor
