// The play field: every place where cards can lie.
#pragma once

#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Adventure/Desk/FunctionalCards.h"
#include "Game/Adventure/Desk/HeroHolder.h"
#include "Game/Adventure/Desk/PlayerHand.h"
#include "Game/Adventure/Desk/ShopCards.h"

namespace Quillmoor {

class CardsField : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void SetActiveCollidersForAllCards(bool isActive) const;
    CardPointTransform FindCardWorldPoint(const BaseCard& card) const;

    Ref<CardDesk> Desk;  // None in a shop.
    Ref<ShopCards> Shop; // None in a stage.
    Ref<PlayerHand> Hand;
    Ref<HeroHolder> Hero;
    Ref<FunctionalCards> Functional;
};

} // namespace Quillmoor
