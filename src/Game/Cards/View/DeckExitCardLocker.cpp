// The lock on a passage card.
#include "Game/Cards/View/DeckExitCardLocker.h"

#include "Engine/Animation/Animator.h"

namespace Quillmoor {

namespace {

// Drives the lock's animation through two triggers and hides the lock once the unlocking has had
// its time.
constexpr AnimatorKey CLICKED("Clicked");
constexpr AnimatorKey UNLOCKED("Unlocked");
constexpr float UNLOCK_DURATION = 1;

} // namespace

void DeckExitCardLockerView::DeclareFields(Fields& fields)
{
    fields("animator", _animator);
}

void DeckExitCardLockerView::PlayClicked()
{
    _animator->SetTrigger(CLICKED);
}

void DeckExitCardLockerView::PlayUnlock()
{
    _animator->SetTrigger(UNLOCKED);
}

void DeckExitCardLocker::DeclareFields(Fields& fields)
{
    fields("view", _view);
}

Task<> DeckExitCardLocker::Unlock()
{
    _view->PlayUnlock();
    // The wait must come before the deactivation, or the animation would vanish at once. It is a
    // fixed time, not tied to the clip's length.
    co_await Delay(UNLOCK_DURATION);
    Object().SetActive(false);
}

} // namespace Quillmoor
