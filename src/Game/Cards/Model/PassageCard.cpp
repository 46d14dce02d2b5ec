// A deck's way out.
#include "Game/Cards/Model/PassageCard.h"

#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/View/DeckExitCardLocker.h"

namespace Quillmoor {

// Keeps a lock flag together with a locker component that displays it. SetLocked and Unlock change
// both, so callers should go through them to keep the two in agreement.
void PassageCard::DeclareFields(Fields& fields)
{
    CardKind::DeclareFields(fields);
    fields("locker", _locker);
}

BaseCard& PassageCard::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    BaseCard::Setup(config, isOpen, cardHolder);
    _passageConfig = AcceptConfig<PassageCardConfig>();
    _view->SetName(_passageConfig->CardName);
    return *this;
}

void PassageCard::SetLocked(bool isLocked)
{
    _isLocked = isLocked;
    _locker->Setup(isLocked);
}

void PassageCard::PlayClickLockedAnimation()
{
    // Feedback for a click on a locked way; the flag stays as it is.
    _locker->PlayClicked();
}

Task<> PassageCard::Unlock()
{
    _isLocked = false;
    return _locker->Unlock();
}

} // namespace Quillmoor
