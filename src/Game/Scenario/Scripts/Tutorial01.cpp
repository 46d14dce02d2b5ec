// The first tutorial: turn a heal card over, collect it and use it.
#include "Game/Scenario/Scripts/Tutorial01.h"

#include "Engine/Injection/Container.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/UI/AdventureTutorialScreenUI.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Scenario/BlackScenarioTint.h"

namespace Quillmoor {

namespace {

// Leads the player through a chain of states, from Init by way of Open, Collect and Apply to End.
// PlayerTurnStarted checks whether the last request has been met and, if so, makes the next one;
// otherwise the state stays and is checked again next turn. PreCardsInteraction takes the guide's
// hint down between those steps. Begin narrows the field to the cards the lesson needs, and Finish
// opens it again.
constexpr float STEP_PAUSE = 0.25f;

} // namespace

void Tutorial01_ScenarioConfig::DeclareFields(Fields& fields)
{
    fields.Required("hintOpenCard", Hint_OpenCard);
    fields.Required("hintCollectCard", Hint_CollectCard);
    fields.Required("hintApplyHealCard", Hint_ApplyHealCard);
    fields.Required("hintMoveNext", Hint_MoveNext);
    fields("foxHealDialogue", FoxHealDialogue);
}

std::unique_ptr<IAdventureScenario> Tutorial01_ScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<Tutorial01_AdventureScenario>(*this);
}

Tutorial01_AdventureScenario::Tutorial01_AdventureScenario(const Tutorial01_ScenarioConfig& config,
                                                           CardsFieldHolder& cardsFieldHolder,
                                                           DialogueFactory& dialogueFactory,
                                                           AdventureTutorialScreenUI& tutorialScreen,
                                                           CardDragAndDropService& cardDragAndDropService,
                                                           BlackScenarioTint& blackTint)
    : StoryScenario(cardsFieldHolder, dialogueFactory)
    , _config(config)
    , _tutorialScreen(tutorialScreen)
    , _cardDragAndDropService(cardDragAndDropService)
    , _blackTint(blackTint)
{
}

Task<> Tutorial01_AdventureScenario::PlayerTurnStarted()
{
    // Each branch tests the state before it touches the heal card. That order matters, since Begin
    // may end the lesson without having found a card.
    if (_state == State::Init) {
        Begin();
    } else if (_state == State::Open && _healCard->IsOpen()) {
        co_await AskNext(_config.Hint_CollectCard, State::Collect);
        Hero().SetActiveCollider(true); // The card is collected by pairing it with her.
    } else if (_state == State::Collect && _healCard->Holder() == CardHolder::Hand) {
        co_await AskNext(_config.Hint_ApplyHealCard, State::Apply);
    } else if (int index = 0;
               _state == State::Apply && !Field().Hand->Container().ContainsCard(_healCard.Get(), index)) {
        // The card has left the hand, which is taken as its having been used. The index is there
        // for the call alone and is not read.
        co_await Finish();
    }
}

Task<> Tutorial01_AdventureScenario::PreCardsInteraction()
{
    _guide.TakeDownIfFollowed();
    return CompletedTask();
}

Task<> Tutorial01_AdventureScenario::DeckFinished()
{
    // The deck may end at any step, so the guide is dismissed whatever the state.
    _guide.Dismiss();
    return CompletedTask();
}

void Tutorial01_AdventureScenario::Begin()
{
    _healCard = Nth(DeskCards<HealCard>(), 0);
    if (!_healCard) {
        ReportLack("a heal card");
    }
    // A saved run may bring a hero who could not take the card or use it. She plays the deck untaught.
    if (!_healCard || Hero().Health().IsFull() || Field().Hand->Container().IsFull()) {
        // No branch of PlayerTurnStarted answers to End. The colliders have not been touched yet,
        // so nothing needs to be restored.
        _state = State::End;
        return;
    }

    // All are switched off first and two are then switched back on; the other order would disable
    // those two as well.
    Field().SetActiveCollidersForAllCards(false);
    Hero().SetActiveCollider(true);
    _healCard->SetActiveCollider(true);
    _guide.AskForTap(_config.Hint_OpenCard, *_healCard);
    _state = State::Open;
}

Task<> Tutorial01_AdventureScenario::AskNext(LocalizedString hint, State state)
{
    co_await Delay(STEP_PAUSE);
    _guide.AskForTap(hint, *_healCard);
    // Set last, so during the pause the state still names the former step.
    _state = state;
}

Task<> Tutorial01_AdventureScenario::Finish()
{
    co_await PlayDialogue(_config.FoxHealDialogue, {&Hero()});
    co_await Delay(STEP_PAUSE);
    // Undoes the restriction made in Begin, but only after the dialogue and the pause.
    Field().SetActiveCollidersForAllCards(true);
    // Goes straight to the screen and not through the guide, as there is no card left to point at.
    _tutorialScreen.ShowText(_config.Hint_MoveNext);
    _state = State::End;
}

} // namespace Quillmoor
