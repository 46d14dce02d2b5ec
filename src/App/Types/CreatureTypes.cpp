// The animator and the drivers of the creatures' figures.
#include "App/Types/Types.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Game/Interactable/Creatures/ActiveInteractionController.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"
#include "Game/Interactable/Creatures/CreatureEyeController.h"

namespace Quillmoor {

// Adds the animation assets, the animator that plays them and the controllers of the creatures to
// the registry that AllTypes passes in.
void AddCreatureTypes(Engine::TypeRegistry& types)
{
    // An animator reaches its clips through the states and overlays of its controller, so it needs
    // both asset types.
    types.AddAsset<Engine::AnimationClip>("Animation/Clip");
    types.AddAsset<Engine::AnimatorController>("Animation/Controller");
    types.AddComponents<Engine::Animator, CharacterInteractionController, EnemyCreatureInteractionController>();
    types.AddComponents<CreatureEyeController, ActiveInteractionController, PlayersClickedPositionInteraction>();
}

} // namespace Quillmoor
