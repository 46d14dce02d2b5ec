// The first tutorial: turn a heal card over, collect it and use it.
#pragma once

#include "Game/Scenario/Scripts/StoryScenario.h"
#include "Game/Scenario/Scripts/TutorialGuide.h"

namespace Quillmoor {

// Holds the hints and the dialogue of the lesson, and the scenario that steps through them one
// state at a time. The scenario keeps one heal card from Begin onwards, and the later steps ask
// about that same card. It reads its config by reference, so the config must outlive it.
class Tutorial01_ScenarioConfig : public BaseAdventureScenarioConfig {
public:
    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const override;

    LocalizedString Hint_OpenCard;
    LocalizedString Hint_CollectCard;
    LocalizedString Hint_ApplyHealCard;
    LocalizedString Hint_MoveNext;
    const DialogueConfig* FoxHealDialogue = nullptr; // The hero alone.
};

class Tutorial01_AdventureScenario : public StoryScenario {
public:
    Tutorial01_AdventureScenario(const Tutorial01_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder,
                                 DialogueFactory& dialogueFactory, AdventureTutorialScreenUI& tutorialScreen,
                                 CardDragAndDropService& cardDragAndDropService, BlackScenarioTint& blackTint);

    Task<> PlayerTurnStarted() override;
    Task<> PreCardsInteraction() override;
    Task<> DeckFinished() override;

private:
    // Each names what the player has been asked to do.
    enum class State { Init, Open, Collect, Apply, End };

    void Begin();
    // Pauses, asks for a tap on the heal card and then enters the given state.
    Task<> AskNext(LocalizedString hint, State state);
    Task<> Finish();

    const Tutorial01_ScenarioConfig& _config;
    AdventureTutorialScreenUI& _tutorialScreen;
    CardDragAndDropService& _cardDragAndDropService;
    BlackScenarioTint& _blackTint;
    // Must stay below the three references it is built from, because members are initialised in
    // the order of their declaration.
    TutorialGuide _guide{_tutorialScreen, _blackTint, _cardDragAndDropService};
    State _state = State::Init;
    // Filled by Begin. It stays null when the desk has no heal card, and the state then goes
    // straight to End.
    Ref<BaseCard> _healCard;
};

} // namespace Quillmoor
