// Keeps the passage of an exit-locked deck shut until every other card has been turned over.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

class AdventureNavigationService;
class BaseCard;
class CardsFieldHolder;
class PassageCard;

class DeckExitCardLockerService {
public:
    DeckExitCardLockerService(CardsFieldHolder& cardsFieldHolder, AdventureNavigationService& navigationService);

    bool HasExitLocker() const;
    void SetupDeckLocker(BaseCard& card);
    void CheckExitCardLock();

private:
    bool CanUnlockExitCard() const;

    CardsFieldHolder& _cardsFieldHolder;
    AdventureNavigationService& _navigationService;
    Ref<PassageCard> _currentPassageCard;
};

} // namespace Quillmoor
