// The lock on a passage card.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Animator;
}

namespace Quillmoor {

class DeckExitCardLockerView : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void PlayClicked();
    void PlayUnlock();

private:
    Ref<Animator> _animator;
};

class DeckExitCardLocker : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void Setup(bool isLocked) { Object().SetActive(isLocked); }
    void PlayClicked() { _view->PlayClicked(); }
    // Plays the unlocking, then hides.
    Task<> Unlock();

private:
    Ref<DeckExitCardLockerView> _view;
};

} // namespace Quillmoor
