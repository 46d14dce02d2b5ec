// The timings of the cards' flights.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

class CardsAnimationsConfig : public Asset {
public:
    void DeclareFields(Fields& fields) override
    {
        fields.Required("cardDealHeighJumpt", CardDealHeighJumpt);
        fields.Required("cardDealDuration", CardDealDuration);
        fields.Required("cardDealDelayOffset", CardDealDelayOffset);
        fields.Required("cardsHandAlignDuration", CardsHandAlignDuration);
        fields.Required("cardsDiscardDuration", CardsDiscardDuration);
    }

    float CardDealHeighJumpt = 0; // World units; the others are seconds.
    float CardDealDuration = 0;
    float CardDealDelayOffset = 0; // From one card's start to the next one's.
    float CardsHandAlignDuration = 0;
    float CardsDiscardDuration = 0;
};

} // namespace Quillmoor
