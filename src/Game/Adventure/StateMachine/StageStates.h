// The states that only a stage has: dealing, the end of a turn, the passage and death.
#pragma once

#include "Game/Adventure/StateMachine/AdventureTaskState.h"

namespace Quillmoor {

// Declares the stage's own states, each a coroutine in Run that ends by naming the next state or
// by calling the session. Play goes from the initial deal to Selection, and each move comes back
// through the end-of-move state, which alone can lead to death or the passage. The passage returns
// to Selection as long as there are decks. No state keeps progress in its own fields: the current
// deck, the field and the turn's marks live in the shared services, so a state can be entered
// again and again without being reset.
class AdventureNavigationService;
class AdventureScenarioService;
class AnalyticService;
class BlackScenarioTint;
class CardDestructionService;
class CardDragAndDropService;
class CardsFieldHolder;
class DeckExitCardLockerService;
class DeskCardsDealer;
class EnemiesHitService;
class FunctionalCardsDealer;
class HandCardsDealer;
class HeroCardsDealer;
class HeroToxicityEffectService;
class IGameUI;
class IInputService;
class MusicService;
class ProgressNavigatorUI;
class SessionService;
class TurnEndService;
class WebService;

// Builds the field, and deals the first deck while the screen is revealed.
class AdventureInitState : public AdventureTaskState {
public:
    // Stores the references and does nothing else; the navigation and the dealers are set up in
    // Run, in the order they depend on each other.
    AdventureInitState(IAdventureTransitor& stateMachine, IInputService& inputService,
                       AdventureNavigationService& navigation, CardsFieldHolder& cardsFieldHolder,
                       DeskCardsDealer& deskCardsDealer, HandCardsDealer& handCardsDealer,
                       HeroCardsDealer& heroCardsDealer, FunctionalCardsDealer& functionalCardsDealer,
                       AdventureScenarioService& scenarioService, IGameUI& gameUI,
                       ProgressNavigatorUI& progressNavigator, MusicService& musicService, WebService& webService,
                       AnalyticService& analyticService);

private:
    Task<> Run() override;

    // None of the references in these states is owned. Each object must live as long as the state,
    // and as long as a Run that is still waiting on an animation.
    IAdventureTransitor& _stateMachine;
    IInputService& _inputService;
    // Gives both the point's config, for the field, and the current deck, for the scenario. Run
    // initialises it before either is read.
    AdventureNavigationService& _navigation;
    CardsFieldHolder& _cardsFieldHolder;
    DeskCardsDealer& _deskCardsDealer;
    HandCardsDealer& _handCardsDealer;
    HeroCardsDealer& _heroCardsDealer;
    // Set up with the other dealers but, unlike them, not asked to deal in Run.
    FunctionalCardsDealer& _functionalCardsDealer;
    AdventureScenarioService& _scenarioService;
    IGameUI& _gameUI;
    ProgressNavigatorUI& _progressNavigator;
    MusicService& _musicService;
    WebService& _webService;
    AnalyticService& _analyticService;
};

// Puts a held card back, lets the enemies answer a finished turn and decides where the stage goes next.
class AdventureEndMoveState : public AdventureTaskState {
public:
    AdventureEndMoveState(IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService,
                          EnemiesHitService& enemiesHit, TurnEndService& turnEndService,
                          HeroToxicityEffectService& heroToxicityEffectService, CardsFieldHolder& cardsFieldHolder,
                          DeckExitCardLockerService& deckExitCardLockerService,
                          AdventureScenarioService& scenarioService);

private:
    Task<> Run() override;
    // The part of Run that is skipped while the turn goes on. It may empty the hero's health but
    // does not act on it; Run checks that when it returns.
    Task<> FinishTurn();

    IAdventureTransitor& _stateMachine;
    CardDragAndDropService& _cardDragAndDropService;
    EnemiesHitService& _enemiesHit;
    // Carries two separate marks, turn finished and passage. One move may set both, and then the
    // enemies answer before the passage is taken.
    TurnEndService& _turnEndService;
    HeroToxicityEffectService& _heroToxicityEffectService;
    // Used only to read the hero's health after the turn is settled.
    CardsFieldHolder& _cardsFieldHolder;
    DeckExitCardLockerService& _deckExitCardLockerService;
    // Hears of damage from the enemies and of the deck's end; both calls are awaited, so a
    // scenario can hold up the next state.
    AdventureScenarioService& _scenarioService;
};

// Sweeps the desk, then deals the next deck or leaves the point.
class AdventurePassageToNextStageState : public AdventureTaskState {
public:
    AdventurePassageToNextStageState(IAdventureTransitor& stateMachine, DeskCardsDealer& deskCardsDealer,
                                     AdventureNavigationService& navigation, SessionService& sessionService,
                                     CardsFieldHolder& cardsFieldHolder, IInputService& inputService,
                                     CardDestructionService& cardDestructionService,
                                     AdventureScenarioService& scenarioService, IGameUI& gameUI,
                                     ProgressNavigatorUI& progressNavigator, MusicService& musicService,
                                     AnalyticService& analyticService);

private:
    // Has two ends: Selection when another deck is dealt, or the session when there is none, with
    // no further state in that case.
    Task<> Run() override;

    IAdventureTransitor& _stateMachine;
    DeskCardsDealer& _deskCardsDealer;
    // Decides between the two ends and remembers the current deck between passages.
    AdventureNavigationService& _navigation;
    // Called only after the last deck, with the hand's cards and the hero's stats.
    SessionService& _sessionService;
    CardsFieldHolder& _cardsFieldHolder;
    IInputService& _inputService;
    CardDestructionService& _cardDestructionService;
    AdventureScenarioService& _scenarioService;
    IGameUI& _gameUI;
    // Moved on at each passage, the last one included, before it is known whether another deck
    // follows.
    ProgressNavigatorUI& _progressNavigator;
    MusicService& _musicService;
    AnalyticService& _analyticService;
};

// The last state: it reports the death to the session, which changes the scene.
class AdventurePlayerDeadState : public AdventureTaskState {
public:
    AdventurePlayerDeadState(IAdventureTransitor& stateMachine, SessionService& sessionService,
                             IInputService& inputService, BlackScenarioTint& blackTint, MusicService& musicService,
                             AnalyticService& analyticService);

private:
    // Waits out the pause and the fade before calling the session, so the scene does not change
    // until the screen is dark.
    Task<> Run() override;

    [[maybe_unused]] IAdventureTransitor& _stateMachine;
    SessionService& _sessionService;
    IInputService& _inputService;
    // Covers the screen here in place of the transition that closes a completed point.
    BlackScenarioTint& _blackTint;
    MusicService& _musicService;
    AnalyticService& _analyticService;
};

} // namespace Quillmoor
