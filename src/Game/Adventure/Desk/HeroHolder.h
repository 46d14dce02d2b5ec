// The hero's seat.
#pragma once

#include "Game/Adventure/Desk/CardPointTransform.h"
#include "Game/Cards/Model/HeroCard.h"

namespace Quillmoor {

class HeroHolder : public Component {
public:
    void DeclareFields(Fields& fields) override { fields("dealPoint", DealPoint); }

    // None until the hero is dealt.
    const Ref<HeroCard>& Hero() const { return _hero; }
    void SetHero(HeroCard& card) { _hero = card; }
    CardPointTransform GetPointTransform() const { return {Object().Position(), NO_ROTATION}; }

    Ref<SceneObject> DealPoint;

private:
    Ref<HeroCard> _hero;
};

} // namespace Quillmoor
