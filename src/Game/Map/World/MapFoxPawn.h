// The hero on the map.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

class CharacterInteractionController;
class CharacterStats;

class MapFoxPawn : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(const CharacterStats& characterStats) { _characterStats = &characterStats; }

    void MoveTo(Vec3 position);
    // Runs in a straight line, taking the same time for any distance.
    Task<> MoveToAnimated(Vec3 target);

private:
    void Start() override;

    const CharacterStats* _characterStats = nullptr;
    Vec3 _idleRotation{0};
    float _moveDuration = 0;
    Ref<CharacterInteractionController> _characterInteractionController;
};

} // namespace Quillmoor
