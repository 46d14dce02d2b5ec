// A deck's way out, which may be locked.
#pragma once

#include "Game/Cards/Model/CardKind.h"

namespace Quillmoor {

class DeckExitCardLocker;
struct PassageCardConfig;

class PassageCard : public CardKind<PassageCardView> {
public:
    void DeclareFields(Fields& fields) override;
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;

    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool isLocked);
    void PlayClickLockedAnimation();
    // The way is open at once; the task is the lock's animation.
    Task<> Unlock();

private:
    Ref<DeckExitCardLocker> _locker;
    const PassageCardConfig* _passageConfig = nullptr;
    bool _isLocked = false;
};

} // namespace Quillmoor
