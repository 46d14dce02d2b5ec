// The states of the player's move, the same in a stage and in a shop: they turn the pointer into a pair of cards.
#pragma once

#include "Game/Adventure/StateMachine/AdventureTaskState.h"
#include "Game/Utils/CountdownTimer.h"

namespace Engine {
class Screen;
}

namespace Quillmoor {

class AdventureScenarioService;
class BaseCard;
class CardDragAndDropService;
class CardsFailResolveMessageService;
class CardsFieldHolder;
class CardsHighlightService;
class DeviceSettingsService;
class IInputService;
class IInteractablePairsResolverService;
class InteractableRaycaster;
class MusicService;
class PopupHintsService;

// Waits for a press on a card. On a desktop it lifts the card under the pointer meanwhile.
class AdventureSelectionState : public AdventureTaskState {
public:
    AdventureSelectionState(IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService,
                            InteractableRaycaster& raycaster, IInputService& inputService,
                            PopupHintsService& popupHintsService, AdventureScenarioService& scenarioService,
                            DeviceSettingsService& deviceSettingsService);

    void Exit() override { _compositeDisposable.Clear(); }

private:
    Task<> Run() override;
    void SelectUnderPointer();
    void OnPress();

    IAdventureTransitor& _stateMachine;
    CardDragAndDropService& _cardDragAndDropService;
    InteractableRaycaster& _raycaster;
    IInputService& _inputService;
    PopupHintsService& _popupHintsService;
    AdventureScenarioService& _scenarioService;
    DeviceSettingsService& _deviceSettingsService;
    CompositeDisposable _compositeDisposable;
};

// A card is pressed: this is a tap, which pairs it with the hero, or the start of a drag.
class AdventurePreparationState : public IState {
public:
    static constexpr float USAGE_DURATION = 0.35f; // The longest tap, in real time.

    AdventurePreparationState(IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService,
                              InteractableRaycaster& raycaster, IInputService& inputService,
                              IInteractablePairsResolverService& resolver, CardsHighlightService& cardHighlight,
                              CardsFailResolveMessageService& resolveMessageService,
                              PopupHintsService& popupHintsService, DeviceSettingsService& deviceSettingsService,
                              const Screen& screen);

    void Enter() override;
    void Exit() override { _compositeDisposable.Clear(); }

private:
    static constexpr float PLANE_HEIGHT = -2;

    Sequence CreatePressSequence(BaseCard& card) const;
    void WatchForDrag(Vec3 pressPosition);
    void OnRelease();

    IAdventureTransitor& _stateMachine;
    CardDragAndDropService& _cardDragAndDropService;
    InteractableRaycaster& _raycaster;
    IInputService& _inputService;
    IInteractablePairsResolverService& _resolver;
    CardsHighlightService& _cardHighlight;
    CardsFailResolveMessageService& _resolveMessageService;
    PopupHintsService& _popupHintsService;
    DeviceSettingsService& _deviceSettingsService;
    CompositeDisposable _compositeDisposable;
    CountdownTimer _useCardTimer;
    const float ScreenDelta; // The pixels that the pointer may stray during a tap.
};

// Drags a hand card, and takes the highlighted card under the pointer as its partner.
class AdventureMovingState : public IState {
public:
    AdventureMovingState(IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService,
                         InteractableRaycaster& raycaster, IInputService& inputService,
                         CardsHighlightService& cardHighlight, IInteractablePairsResolverService& resolver,
                         CardsFailResolveMessageService& resolveMessageService, PopupHintsService& popupHintsService,
                         DeviceSettingsService& deviceSettingsService);

    void Enter() override;
    void Exit() override;

private:
    static constexpr float PLANE_HEIGHT = -2;

    void FollowPointer(Vec3& cardMoveVelocity);
    void ChoosePartner();
    void OnRelease();
    void OnCancel();

    IAdventureTransitor& _stateMachine;
    CardDragAndDropService& _cardDragAndDropService;
    InteractableRaycaster& _raycaster;
    IInputService& _inputService;
    CardsHighlightService& _cardHighlight;
    IInteractablePairsResolverService& _resolver;
    CardsFailResolveMessageService& _resolveMessageService;
    PopupHintsService& _popupHintsService;
    DeviceSettingsService& _deviceSettingsService;
    CompositeDisposable _compositeDisposable;
};

// Lets the pair's rule do its work.
class AdventureApplyingState : public AdventureTaskState {
public:
    AdventureApplyingState(IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService,
                           IInteractablePairsResolverService& resolver, AdventureScenarioService& scenarioService,
                           MusicService& musicService, CardsFieldHolder& cardsFieldHolder);

private:
    Task<> Run() override;

    IAdventureTransitor& _stateMachine;
    CardDragAndDropService& _cardDragAndDropService;
    IInteractablePairsResolverService& _resolver;
    AdventureScenarioService& _scenarioService;
    MusicService& _musicService;
    CardsFieldHolder& _cardsFieldHolder;
};

} // namespace Quillmoor
