// Dealing a stage, ending a turn, taking the passage and dying.
#include "Game/Adventure/StateMachine/StageStates.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Adventure/Services/DeckExitCardLockerService.h"
#include "Game/Adventure/Services/EnemiesHitService.h"
#include "Game/Adventure/Services/HeroToxicityEffectService.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Adventure/UI/ProgressNavigatorUI.h"
#include "Game/Core/Services/AnalyticService.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Core/Services/WebService.h"
#include "Game/Core/SessionService.h"
#include "Game/Input/InputService.h"
#include "Game/Map/Configs/PointConfigs.h"
#include "Game/Scenario/AdventureScenarioService.h"
#include "Game/Scenario/BlackScenarioTint.h"

namespace Quillmoor {

namespace {

// Drives a stage from the first deal to its end in the session. The first state builds the field
// and deals; each move then ends in a state that settles the turn and picks death, the passage or
// another Selection. The passage deals the next deck into the same field, or reports success when
// no deck is left, while death reports failure. The marks in TurnEndService say what a move has
// caused and are cleared here once handled. AdventureNavigationService holds the current deck, so
// it must be advanced before that deck is read.
constexpr float DEATH_PAUSE = 2;
// The fade starts only when DEATH_PAUSE has run out, so the two add up: 2 + 0.2 = 2.2 before the
// session is told of the death.
constexpr float DEATH_FADE_DURATION = 0.2f;

} // namespace

AdventureInitState::AdventureInitState(IAdventureTransitor& stateMachine, IInputService& inputService,
                                       AdventureNavigationService& navigation, CardsFieldHolder& cardsFieldHolder,
                                       DeskCardsDealer& deskCardsDealer, HandCardsDealer& handCardsDealer,
                                       HeroCardsDealer& heroCardsDealer, FunctionalCardsDealer& functionalCardsDealer,
                                       AdventureScenarioService& scenarioService, IGameUI& gameUI,
                                       ProgressNavigatorUI& progressNavigator, MusicService& musicService,
                                       WebService& webService, AnalyticService& analyticService)
    : _stateMachine(stateMachine)
    , _inputService(inputService)
    , _navigation(navigation)
    , _cardsFieldHolder(cardsFieldHolder)
    , _deskCardsDealer(deskCardsDealer)
    , _handCardsDealer(handCardsDealer)
    , _heroCardsDealer(heroCardsDealer)
    , _functionalCardsDealer(functionalCardsDealer)
    , _scenarioService(scenarioService)
    , _gameUI(gameUI)
    , _progressNavigator(progressNavigator)
    , _musicService(musicService)
    , _webService(webService)
    , _analyticService(analyticService)
{
}

Task<> AdventureInitState::Run()
{
    _analyticService.TrackPointStarted();
    _webService.GameplayStart();
    _inputService.Enable();

    // Init comes first because the point's config and, further down, the current deck are read
    // from the navigation. The config pointer is dereferenced unchecked, so it must not be null
    // here.
    _navigation.Init();
    const AdventurePointConfig& point = *_navigation.AdventureConfig();
    // Forget lets the progress bar set itself up on its own; neither the dealing nor the first
    // move waits for it.
    _progressNavigator.Setup(point).Forget();
    _cardsFieldHolder.BuildFied(point.Field);
    // The dealers are set up between building the field and dealing: they come after the field
    // they deal into and before the first DealCards.
    _deskCardsDealer.Setup();
    _handCardsDealer.Setup();
    _functionalCardsDealer.Setup();
    _musicService.PlayGame();

    co_await WhenAll({_gameUI.PlayTransition(false), _deskCardsDealer.DealCards(), _handCardsDealer.DealCards(),
                      _heroCardsDealer.DealCard()});
    // The scenario belongs to the deck, not to the whole point as in a shop, so the passage
    // constructs one again for each further deck. It waits for the deal, so that it starts with
    // the cards in place.
    _scenarioService.ConstructScenario(_navigation.GetCurrentDeck().ScenarioConfig);
    _stateMachine.TransitTo(AdventureState::Selection);
}

AdventureEndMoveState::AdventureEndMoveState(IAdventureTransitor& stateMachine,
                                             CardDragAndDropService& cardDragAndDropService,
                                             EnemiesHitService& enemiesHit, TurnEndService& turnEndService,
                                             HeroToxicityEffectService& heroToxicityEffectService,
                                             CardsFieldHolder& cardsFieldHolder,
                                             DeckExitCardLockerService& deckExitCardLockerService,
                                             AdventureScenarioService& scenarioService)
    : _stateMachine(stateMachine)
    , _cardDragAndDropService(cardDragAndDropService)
    , _enemiesHit(enemiesHit)
    , _turnEndService(turnEndService)
    , _heroToxicityEffectService(heroToxicityEffectService)
    , _cardsFieldHolder(cardsFieldHolder)
    , _deckExitCardLockerService(deckExitCardLockerService)
    , _scenarioService(scenarioService)
{
}

// Settles a move in a fixed order: cards back, enemies' answer, death, exit lock, passage. A move
// that did not finish the turn skips the enemies but still goes through the other checks.
Task<> AdventureEndMoveState::Run()
{
    co_await _cardDragAndDropService.ReleaseAndResetCards();
    _cardDragAndDropService.ResetCards();

    if (_turnEndService.IsTurnFinished()) {
        co_await FinishTurn();
    }
    // Checked after FinishTurn, so it catches a death from the move itself, from the enemies or
    // from toxicity. It also outranks the passage: with health empty and the passage marked, the
    // hero dies and the next deck is not dealt.
    if (_cardsFieldHolder.Hero().Health().IsEmpty()) {
        _stateMachine.TransitTo(AdventureState::PlayerDead);
        co_return;
    }

    // Comes after the enemies' answer, so the lock is judged by the state of the field that the
    // player will see on the next move.
    _deckExitCardLockerService.CheckExitCardLock();
    if (_turnEndService.IsPassageToNextStage()) {
        // Cleared before the scenario is awaited, or the first move on the next deck would lead
        // straight to another passage.
        _turnEndService.UnmarkPassage();
        co_await _scenarioService.DeckFinished();
        _stateMachine.TransitTo(AdventureState::Passage);
    } else {
        _stateMachine.TransitTo(AdventureState::Selection);
    }
}

// Lets the enemies strike first and toxicity work second, both before the caller looks at the
// hero's health.
Task<> AdventureEndMoveState::FinishTurn()
{
    const bool wasStruck = co_await _enemiesHit.ExecuteHit();
    // Exclusions last for one answer: they are dropped after the hit, so they do not carry over to
    // the next turn.
    _enemiesHit.ClearExclusionCards();
    co_await _heroToxicityEffectService.ApplyEffect();
    // Without this the next move would count as a finished turn too, and the enemies would strike
    // again.
    _turnEndService.UnmarkTurnFinished();
    // Only the enemies' hit counts here; a turn in which toxicity alone hurts the hero does not
    // set off this scenario event. The event is awaited even if the hit was deadly, as death is
    // checked later.
    if (wasStruck) {
        co_await _scenarioService.PlayerReceivedDamage();
    }
}

AdventurePassageToNextStageState::AdventurePassageToNextStageState(
    IAdventureTransitor& stateMachine, DeskCardsDealer& deskCardsDealer, AdventureNavigationService& navigation,
    SessionService& sessionService, CardsFieldHolder& cardsFieldHolder, IInputService& inputService,
    CardDestructionService& cardDestructionService, AdventureScenarioService& scenarioService, IGameUI& gameUI,
    ProgressNavigatorUI& progressNavigator, MusicService& musicService, AnalyticService& analyticService)
    : _stateMachine(stateMachine)
    , _deskCardsDealer(deskCardsDealer)
    , _navigation(navigation)
    , _sessionService(sessionService)
    , _cardsFieldHolder(cardsFieldHolder)
    , _inputService(inputService)
    , _cardDestructionService(cardDestructionService)
    , _scenarioService(scenarioService)
    , _gameUI(gameUI)
    , _progressNavigator(progressNavigator)
    , _musicService(musicService)
    , _analyticService(analyticService)
{
}

// Replaces only the desk; the hand and the hero stay as they are from deck to deck. The old cards
// are cleared before the next deal, so the two decks do not mix.
Task<> AdventurePassageToNextStageState::Run()
{
    _musicService.DisableDanger();
    _progressNavigator.NavigateNext();
    co_await _cardDestructionService.ClearDeskCards();

    // The call itself moves on to the next deck, so GetCurrentDeck below already gives the new
    // one. With three decks, the first two passages deal and the third falls through to the exit.
    if (_navigation.TryIterateToNext()) {
        co_await _deskCardsDealer.DealCards();
        _scenarioService.ConstructScenario(_navigation.GetCurrentDeck().ScenarioConfig);
        _stateMachine.TransitTo(AdventureState::Selection);
        co_return;
    }

    _analyticService.TrackPointCompleted();
    _inputService.Disable();
    // The session gets the hand and the stats after this wait, with input already off, so they are
    // those of the last move.
    co_await _gameUI.PlayTransition(true);
    _sessionService.FinishAdventureStateSucces(_cardsFieldHolder.CurrentField().Hand->Container().Cards(),
                                               _cardsFieldHolder.Hero().GetCurrentStats());
}

AdventurePlayerDeadState::AdventurePlayerDeadState(IAdventureTransitor& stateMachine, SessionService& sessionService,
                                                   IInputService& inputService, BlackScenarioTint& blackTint,
                                                   MusicService& musicService, AnalyticService& analyticService)
    : _stateMachine(stateMachine)
    , _sessionService(sessionService)
    , _inputService(inputService)
    , _blackTint(blackTint)
    , _musicService(musicService)
    , _analyticService(analyticService)
{
}

Task<> AdventurePlayerDeadState::Run()
{
    _analyticService.TrackPointFailed();
    // Turned off before the pause, so that presses do nothing while the death plays out.
    _inputService.Disable();
    _musicService.PlayDeath();
    co_await Delay(DEATH_PAUSE);
    co_await _blackTint.FadeIn(DEATH_FADE_DURATION, true);
    _sessionService.FinishAdventureStateFailed();
}

} // namespace Quillmoor
