// The states that only a shop has. It has no desk, no enemies and no turns.
#pragma once

#include "Game/Adventure/StateMachine/AdventureTaskState.h"

namespace Quillmoor {

// Declares the steps of a shop visit that differ from a stage: dealing, ending a move and leaving.
// Each overrides Run as a coroutine that awaits its animations and then names the next state or,
// on leaving, calls the session. The states hold only references and pass nothing to each other
// directly; what one leaves for another lies in the shared services, such as the field and the
// passage mark.
class AdventureScenarioService;
class AnalyticService;
class CardDragAndDropService;
class CardsFieldHolder;
class FunctionalCardsDealer;
class HandCardsDealer;
class HeroCardsDealer;
class IGameUI;
class IInputService;
class MusicService;
class SessionService;
class ShopCardsDealer;
class TurnEndService;
class WebService;

// Deals from the shop, hand and hero dealers at once; the functional dealer is set up but not
// asked to deal here.
class ShopInitState : public AdventureTaskState {
public:
    ShopInitState(IAdventureTransitor& stateMachine, SessionService& sessionService, IInputService& inputService,
                  CardsFieldHolder& cardsFieldHolder, ShopCardsDealer& shopCardsDealer,
                  HandCardsDealer& handCardsDealer, HeroCardsDealer& heroCardsDealer,
                  FunctionalCardsDealer& functionalCardsDealer, AdventureScenarioService& scenarioService,
                  IGameUI& gameUI, MusicService& musicService, WebService& webService,
                  AnalyticService& analyticService);

private:
    Task<> Run() override;

    // Not owned, like the other references in these states: the object must outlive the state,
    // including a Run that is suspended in a co_await.
    IAdventureTransitor& _stateMachine;
    SessionService& _sessionService;
    IInputService& _inputService;
    CardsFieldHolder& _cardsFieldHolder;
    ShopCardsDealer& _shopCardsDealer;
    HandCardsDealer& _handCardsDealer;
    HeroCardsDealer& _heroCardsDealer;
    FunctionalCardsDealer& _functionalCardsDealer;
    AdventureScenarioService& _scenarioService;
    IGameUI& _gameUI;
    MusicService& _musicService;
    WebService& _webService;
    AnalyticService& _analyticService;
};

// Waits for the cards to be put back before it chooses a state, so the next move does not begin
// while they are still returning.
class ShopEndMoveState : public AdventureTaskState {
public:
    ShopEndMoveState(IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService,
                     TurnEndService& turnEndService);

private:
    Task<> Run() override;

    IAdventureTransitor& _stateMachine;
    CardDragAndDropService& _cardDragAndDropService;
    // Holds the passage mark between the move that sets it and Run, which reads and clears it.
    TurnEndService& _turnEndService;
};

// The last state: it hands the purchases to the session, which changes the scene.
class ShopExitState : public AdventureTaskState {
public:
    ShopExitState(IAdventureTransitor& stateMachine, SessionService& sessionService, CardsFieldHolder& cardsFieldHolder,
                  IInputService& inputService, IGameUI& gameUI, AnalyticService& analyticService);

private:
    Task<> Run() override;

    [[maybe_unused]] IAdventureTransitor& _stateMachine;
    SessionService& _sessionService;
    CardsFieldHolder& _cardsFieldHolder;
    IInputService& _inputService;
    IGameUI& _gameUI;
    AnalyticService& _analyticService;
};

} // namespace Quillmoor
