// What full toxicity costs the hero at the end of a turn.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

class CameraEffectsService;
class CardsFieldHolder;

class HeroToxicityEffectService {
public:
    HeroToxicityEffectService(CardsFieldHolder& cardsFieldHolder, CameraEffectsService& cameraEffectsService);

    Task<> ApplyEffect();

private:
    CardsFieldHolder& _cardsFieldHolder;
    CameraEffectsService& _cameraEffectsService;
};

} // namespace Quillmoor
