// Entering a shop, ending a move in it and leaving it.
#include "Game/Adventure/StateMachine/ShopStates.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Adventure/Services/ShopCardsDealer.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Core/Services/AnalyticService.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Core/Services/WebService.h"
#include "Game/Core/SessionService.h"
#include "Game/Input/InputService.h"
#include "Game/Map/Configs/PointConfigs.h"
#include "Game/Scenario/AdventureScenarioService.h"

namespace Quillmoor {

// Runs a shop visit as three coroutines. The first builds the field from the session's current
// point, deals the cards while the screen is revealed and moves to Selection. After a move, the
// second waits for the cards to be put back, then picks Passage if it was marked in
// TurnEndService, and Selection otherwise. The last closes the screen and passes the hand's cards
// and the hero's stats to the session, asking the state machine for nothing more. CardsFieldHolder
// links the two ends: the field is built in it at the start and read from it at the finish.
ShopInitState::ShopInitState(IAdventureTransitor& stateMachine, SessionService& sessionService,
                             IInputService& inputService, CardsFieldHolder& cardsFieldHolder,
                             ShopCardsDealer& shopCardsDealer, HandCardsDealer& handCardsDealer,
                             HeroCardsDealer& heroCardsDealer, FunctionalCardsDealer& functionalCardsDealer,
                             AdventureScenarioService& scenarioService, IGameUI& gameUI, MusicService& musicService,
                             WebService& webService, AnalyticService& analyticService)
    : _stateMachine(stateMachine)
    , _sessionService(sessionService)
    , _inputService(inputService)
    , _cardsFieldHolder(cardsFieldHolder)
    , _shopCardsDealer(shopCardsDealer)
    , _handCardsDealer(handCardsDealer)
    , _heroCardsDealer(heroCardsDealer)
    , _functionalCardsDealer(functionalCardsDealer)
    , _scenarioService(scenarioService)
    , _gameUI(gameUI)
    , _musicService(musicService)
    , _webService(webService)
    , _analyticService(analyticService)
{
}

Task<> ShopInitState::Run()
{
    _analyticService.TrackPointStarted();
    _webService.GameplayStart();
    _inputService.Enable();

    // The reference cast throws std::bad_cast if the current point is not a shop. The config is
    // read again after the co_await, so it must stay alive while the cards are dealt.
    const auto& point = dynamic_cast<const ShopPointConfig&>(*_sessionService.CurrentPointConfig());
    _cardsFieldHolder.BuildFied(point.Field);
    _handCardsDealer.Setup();
    _functionalCardsDealer.Setup();
    _musicService.PlayShop();

    // The reveal and the three deals run together, and the slowest sets the wait. The scenario and
    // Selection come after it, so neither starts on a half-dealt field.
    co_await WhenAll({_gameUI.PlayTransition(false), _shopCardsDealer.DealCards(), _handCardsDealer.DealCards(),
                      _heroCardsDealer.DealCard()});
    _scenarioService.ConstructScenario(point.ScenarioConfig);
    _stateMachine.TransitTo(AdventureState::Selection);
}

ShopEndMoveState::ShopEndMoveState(IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService,
                                   TurnEndService& turnEndService)
    : _stateMachine(stateMachine)
    , _cardDragAndDropService(cardDragAndDropService)
    , _turnEndService(turnEndService)
{
}

Task<> ShopEndMoveState::Run()
{
    co_await _cardDragAndDropService.ReleaseAndResetCards();
    // Or a quick flick would take the last move's partner for its own.
    _cardDragAndDropService.UnsignSecondCard();

    // The mark is cleared before the transition, so that one mark gives one passage. Unlike the
    // end of a stage move, this asks neither whether the turn is finished nor whether the hero is
    // alive.
    if (_turnEndService.IsPassageToNextStage()) {
        _turnEndService.UnmarkPassage();
        _stateMachine.TransitTo(AdventureState::Passage);
    } else {
        _stateMachine.TransitTo(AdventureState::Selection);
    }
}

ShopExitState::ShopExitState(IAdventureTransitor& stateMachine, SessionService& sessionService,
                             CardsFieldHolder& cardsFieldHolder, IInputService& inputService, IGameUI& gameUI,
                             AnalyticService& analyticService)
    : _stateMachine(stateMachine)
    , _sessionService(sessionService)
    , _cardsFieldHolder(cardsFieldHolder)
    , _inputService(inputService)
    , _gameUI(gameUI)
    , _analyticService(analyticService)
{
}

Task<> ShopExitState::Run()
{
    _analyticService.TrackPointCompleted();
    // Input goes off before the wait, because the hand and the stats are read only after it and
    // should not change while the screen closes.
    _inputService.Disable();
    co_await _gameUI.PlayTransition(true);
    _sessionService.FinishAdventureStateSucces(_cardsFieldHolder.CurrentField().Hand->Container().Cards(),
                                               _cardsFieldHolder.Hero().GetCurrentStats());
}

} // namespace Quillmoor
