// The hero on the map.
#include "Game/Map/World/MapFoxPawn.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"

namespace Quillmoor {

// Places the hero on the map, either at once or by an animated run, and returns it to its idle
// rotation in both cases.
void MapFoxPawn::DeclareFields(Fields& fields)
{
    fields("idleRotation", _idleRotation);
    fields.Required("moveDuration", _moveDuration);
    fields("characterInteractionController", _characterInteractionController);
}

void MapFoxPawn::Start()
{
    // The controller gets only a yes or no: health at exactly half counts as no.
    _characterInteractionController->SetHealthFactor(_characterStats->Health().Factor() > 0.5f);
}

void MapFoxPawn::MoveTo(Vec3 position)
{
    Object().SetLocalPosition(position);
    Object().SetLocalRotation(Euler(_idleRotation));
}

Task<> MapFoxPawn::MoveToAnimated(Vec3 target)
{
    // The direction is flattened, so the hero turns towards the target without tilting on a slope.
    Object().SetRotation(LookRotation(FlatDirection(Object().Position(), target)));
    _characterInteractionController->ToggleRunning(true);

    co_await Tweens::Position(*this, target, {_moveDuration, Ease::InOutSine});

    // Runs only after the tween has ended, so the hero faces its path until it arrives.
    Object().SetRotation(Euler(_idleRotation));
    _characterInteractionController->ToggleRunning(false);
}

} // namespace Quillmoor
