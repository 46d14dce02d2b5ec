// The enemies' strike at the end of a turn.
#pragma once

#include "Game/Cards/Model/BaseCard.h"

#include <vector>

namespace Quillmoor {

class CameraEffectsService;
class CardsFieldHolder;

class EnemiesHitService {
public:
    EnemiesHitService(CardsFieldHolder& cardsFieldHolder, CameraEffectsService& cameraEffects);

    // Enemies that sit this turn's strike out.
    void AddExclusionCard(Ref<BaseCard> card) { _exclusionCards.push_back(std::move(card)); }
    void AddExclusionCards(const std::vector<Ref<BaseCard>>& cards);
    void ClearExclusionCards() { _exclusionCards.clear(); }

    // Every other open enemy strikes, all in one hit. True when there was any damage, even if armor took it all.
    Task<bool> ExecuteHit();

private:
    CardsFieldHolder& _cardsFieldHolder;
    CameraEffectsService& _cameraEffects;
    std::vector<Ref<BaseCard>> _exclusionCards;
};

} // namespace Quillmoor
