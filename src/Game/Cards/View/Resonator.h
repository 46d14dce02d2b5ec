// The gadget on the resonator's card.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Quillmoor {

class Resonator : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void TurnOn();

private:
    Ref<Animator> _animator;
    std::vector<Ref<ParticleSystem>> _particles;
};

} // namespace Quillmoor
