// Turns cards face up.
#pragma once

#include "Game/Cards/Model/BaseCard.h"

#include <vector>

namespace Quillmoor {

class CardsFieldHolder;

class CardOpenService {
public:
    explicit CardOpenService(CardsFieldHolder& cardsFieldHolder);

    // Each gives what it opened, once that has landed.
    Task<Ref<BaseCard>> OpenCard(Ref<BaseCard> card);
    Task<std::vector<Ref<BaseCard>>> OpenCards(std::vector<Ref<BaseCard>> cards);
    // Every face-down enemy joined to the origin through face-down enemies, but not the origin.
    Task<std::vector<Ref<BaseCard>>> OpenNeighbourEnemiesCards(BaseCard& origin);

private:
    CardsFieldHolder& _cardsFieldHolder;
};

} // namespace Quillmoor
