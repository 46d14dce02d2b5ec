// The short-lived effect that a card leaves where it acts.
#include "Game/Interactable/Creatures/ActiveInteractionController.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Game/Audio/Sounds.h"

namespace Quillmoor {

using namespace Engine;

// Plays a sound, moves its own object to the target and destroys that object after a delay, so one
// instance serves a single trigger.
void ActiveInteractionController::DeclareFields(Fields& fields)
{
    fields.Optional("visualInteraction", visualInteraction);
    fields("audioCue", AudioCue);
    fields("deathTime", deathTime);
}

void ActiveInteractionController::TriggerInteraction(Vec3 target)
{
    PlayEffect(AudioCue);
    Object().SetPosition(target);
    // The callback destroys the whole object, and this component goes with it.
    Sequence::Create(*this).ChainDelay(deathTime).ChainCallback([this] { Object().Destroy(); });
}

} // namespace Quillmoor
