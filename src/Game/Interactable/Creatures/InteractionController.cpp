// The registry of figures that notice a click, and the click marker.
#include "Game/Interactable/Creatures/InteractionController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Fields.h"

using namespace Engine;

// Passes a click to the registered controllers, in order, through the virtual
// FocusAttentionOnSpot. The list is static and holds pointers it does not own, so it relies on
// OnDestroy to take a controller out before it dies.
void InteractionController::PlayerClicked(Vec3 positionOfClickInWorldSpace, float focusTime)
{
    // No controller may register or remove one from inside this call, as that would invalidate the
    // loop.
    for (InteractionController* controller : AllInteractions) {
        controller->FocusAttentionOnSpot(positionOfClickInWorldSpace, focusTime);
    }
}

void InteractionController::AddInteraction(InteractionController& controller)
{
    AllInteractions.push_back(&controller);
}

void InteractionController::RemoveInteraction(InteractionController& controller)
{
    // Removing a controller that never registered does nothing.
    std::erase(AllInteractions, &controller);
}

void PlayersClickedPositionInteraction::DeclareFields(Fields& fields)
{
    fields("animator", _animator);
}

void PlayersClickedPositionInteraction::FocusAttentionOnSpot(Vec3 spot, float)
{
    Object().SetPosition(spot);
    _animator->SetTrigger(_clickedHash);
}
