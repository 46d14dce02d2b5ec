// The cursor over the decks of the point being played.
#include "Game/Adventure/Services/AdventureNavigationService.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Configs/PointConfigs.h"

namespace Quillmoor {

// Keeps an index into the decks of the current adventure point and generates cards from the deck
// it stands on. Init has to run first for each point, as it fetches the config and sets the index
// back to 0.
AdventureNavigationService::AdventureNavigationService(SessionService& sessionService,
                                                       LockedCardsService& lockedCardsService,
                                                       CardsFieldHolder& cardsFieldHolder)
    : _sessionService(sessionService)
    , _lockedCardsService(lockedCardsService)
    , _cardsFieldHolder(cardsFieldHolder)
{
}

void AdventureNavigationService::Init()
{
    // Gives null when the point is of another kind. DecksCount is then 0, and GetCurrentDeck
    // throws.
    _adventureConfig = dynamic_cast<const AdventurePointConfig*>(_sessionService.CurrentPointConfig());
    _deckIndex = 0;
}

int AdventureNavigationService::DecksCount() const
{
    return _adventureConfig ? _adventureConfig->DecksCount() : 0;
}

const BaseAdventurePointDeckConfig& AdventureNavigationService::GetCurrentDeck() const
{
    if (_deckIndex >= DecksCount()) {
        throw std::logic_error("No deck is being played");
    }
    return _adventureConfig->GetDeckConfig(_deckIndex);
}

std::vector<GeneratedCardData> AdventureNavigationService::GenerateCardsAndIndexes() const
{
    return GetCurrentDeck().GenerateCards(_lockedCardsService, *_cardsFieldHolder.CurrentField().Desk);
}

bool AdventureNavigationService::TryIterateToNext()
{
    // With 3 decks the index goes 0, 1, 2, and the third call makes it 3 and returns false. It
    // stays past the end, so GetCurrentDeck throws until Init runs again.
    if (++_deckIndex >= DecksCount()) {
        return false;
    }
    // Fired after the index has moved, so a listener already sees the new deck.
    _changed.Fire(*this);
    return true;
}

} // namespace Quillmoor
