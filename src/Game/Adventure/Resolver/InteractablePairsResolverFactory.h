// Builds the rules that every stage starts with.
#pragma once

#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"

namespace Quillmoor {

class InteractablePairsResolverFactory {
public:
    explicit InteractablePairsResolverFactory(Container& container);

    std::unique_ptr<IInteractablePairsResolverService> Create() const;

private:
    Container& _container;
};

} // namespace Quillmoor
