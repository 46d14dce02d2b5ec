// Outlines the cards that a held card can be dropped on.
#pragma once

#include "Game/Cards/Model/BaseCard.h"

#include <vector>

namespace Quillmoor {

class CardsFieldHolder;
class IInteractablePairsResolverService;

class CardsHighlightService {
public:
    CardsHighlightService(CardsFieldHolder& cardsFieldHolder, IInteractablePairsResolverService& resolver);

    void HighlightAllInteractableWith(BaseCard& originCard);
    void UnhighlightAll();

private:
    // A shop's offers are never partners.
    std::vector<Ref<BaseCard>> Candidates() const;

    CardsFieldHolder& _cardsFieldHolder;
    IInteractablePairsResolverService& _resolver;
};

} // namespace Quillmoor
