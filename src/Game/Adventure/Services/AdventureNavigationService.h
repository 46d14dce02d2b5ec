// The cursor over the decks of the point being played.
#pragma once

#include "Game/Map/Configs/DeckConfigs.h"

namespace Quillmoor {

class AdventurePointConfig;
class SessionService;
class CardsFieldHolder;
class LockedCardsService;

class AdventureNavigationService {
public:
    AdventureNavigationService(SessionService& sessionService, LockedCardsService& lockedCardsService,
                               CardsFieldHolder& cardsFieldHolder);

    void Init();

    // None in a shop.
    const AdventurePointConfig* AdventureConfig() const { return _adventureConfig; }
    // One past the last deck once its passage has been taken.
    int DeckIndex() const { return _deckIndex; }
    int DecksCount() const;
    // The cursor has moved to another deck.
    const Stream<AdventureNavigationService>& Changed() const { return _changed; }

    const BaseAdventurePointDeckConfig& GetCurrentDeck() const;
    std::vector<GeneratedCardData> GenerateCardsAndIndexes() const;
    bool TryIterateToNext();

private:
    SessionService& _sessionService;
    LockedCardsService& _lockedCardsService;
    CardsFieldHolder& _cardsFieldHolder;
    const AdventurePointConfig* _adventureConfig = nullptr;
    int _deckIndex = 0;
    Subject<AdventureNavigationService> _changed;
};

} // namespace Quillmoor
