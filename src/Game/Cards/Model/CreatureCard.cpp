// A card with an animated figure that fights.
#include "Game/Cards/Model/CreatureCard.h"

#include "Game/Interactable/Creatures/CharacterInteractionController.h"

namespace Quillmoor {

// Adds an optional figure to a card; on an action the base plays the effect at the target first,
// then the figure, if there is one, plays its attack.
void CreatureCard::DeclareFields(Fields& fields)
{
    BaseCard::DeclareFields(fields);
    fields.Optional("characterController", _characterController);
}

void CreatureCard::TriggerActiveInteraction(BaseCard& target)
{
    BaseCard::TriggerActiveInteraction(target);
    if (_characterController) {
        _characterController->TriggerAttackAnimation();
    }
}

} // namespace Quillmoor
