// A card with an animated figure that fights.
#pragma once

#include "Game/Cards/Model/BaseCard.h"

namespace Quillmoor {

class CharacterInteractionController;

class CreatureCard : public BaseCard {
public:
    void DeclareFields(Fields& fields) override;
    void TriggerActiveInteraction(BaseCard& target) override;

protected:
    Ref<CharacterInteractionController> _characterController; // An enemy may have none.
};

} // namespace Quillmoor
