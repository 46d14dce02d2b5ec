// The lock on the passage of an exit-locked deck.
#include "Game/Adventure/Services/DeckExitCardLockerService.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/PassageCard.h"

#include <algorithm>

namespace Quillmoor {

// While dealing, the desk dealer asks whether the deck is exit-locked and hands over its passage,
// which is locked and remembered here. Later checks unlock it once the other desk cards are open;
// a check happens only when a caller asks for one.
DeckExitCardLockerService::DeckExitCardLockerService(CardsFieldHolder& cardsFieldHolder,
                                                     AdventureNavigationService& navigationService)
    : _cardsFieldHolder(cardsFieldHolder)
    , _navigationService(navigationService)
{
}

bool DeckExitCardLockerService::HasExitLocker() const
{
    return _navigationService.GetCurrentDeck().IsExitLocked();
}

void DeckExitCardLockerService::SetupDeckLocker(BaseCard& card)
{
    // The card must be a PassageCard; the desk dealer tests for a passage config before calling.
    _currentPassageCard = dynamic_cast<PassageCard*>(&card);
    _currentPassageCard->SetLocked(true);
}

void DeckExitCardLockerService::CheckExitCardLock()
{
    // The reference is empty when no passage was set or it is gone, and the lock test keeps Unlock
    // from being repeated.
    if (_currentPassageCard && _currentPassageCard->IsLocked() && CanUnlockExitCard()) {
        _currentPassageCard->Unlock().Forget();
    }
}

bool DeckExitCardLockerService::CanUnlockExitCard() const
{
    // The passage is left out of the count. With nine cards, eight must be open.
    return std::ranges::all_of(
        _cardsFieldHolder.CurrentField().Desk->Container().GetCards(),
        [this](const Ref<BaseCard>& card) { return card->IsOpen() || card.Get() == _currentPassageCard.Get(); });
}

} // namespace Quillmoor
