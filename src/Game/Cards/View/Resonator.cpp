// The gadget on the resonator's card.
#include "Game/Cards/View/Resonator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace Quillmoor {

// Switches the gadget on by setting a flag on its animator and starting its particle systems.
void Resonator::DeclareFields(Fields& fields)
{
    fields("animator", _animator);
    fields("particles", _particles);
}

void Resonator::TurnOn()
{
    _animator->SetBool(AnimatorKey("IsOn"), true);
    // An empty list is fine: then only the animator reacts.
    for (const Ref<ParticleSystem>& particles : _particles) {
        particles->Play();
    }
}

} // namespace Quillmoor
