// The second tutorial: find a weapon, strike one enemy with it and the other with bare paws.
#pragma once

#include "Game/Scenario/Scripts/StoryScenario.h"
#include "Game/Scenario/Scripts/TutorialGuide.h"

namespace Engine {
// Declares the lesson's config and the scenario that walks through its states. The hooks
// PlayerTurnStarted, PreCardsInteraction and DeckFinished drive it, while the private methods each
// make one request or end the lesson. The remembered cards are filled in at different steps, so a
// state must not be entered before the step that fills what it reads.
class AudioClip;
}

namespace Quillmoor {

class CameraEffectsService;
class EnemyCard;

class Tutorial02_ScenarioConfig : public BaseAdventureScenarioConfig {
public:
    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const override;

    LocalizedString Hint_OpenCard;
    LocalizedString Hint_CollectCard;
    LocalizedString Hint_WeaponAttack;
    LocalizedString Hint_HandAttack;
    const AudioClip* EnemiesAppearsHitClip = nullptr;
    const DialogueConfig* EnemiesFirstMeetDialogue = nullptr; // The two enemies.
    const DialogueConfig* FirstDamageDialogue = nullptr;      // The second enemy and the hero.
};

class Tutorial02_AdventureScenario : public StoryScenario {
public:
    Tutorial02_AdventureScenario(const Tutorial02_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder,
                                 DialogueFactory& dialogueFactory, AdventureTutorialScreenUI& tutorialScreen,
                                 CardDragAndDropService& cardDragAndDropService,
                                 CameraEffectsService& cameraEffectsService, BlackScenarioTint& blackScenarioTint);

    Task<> PlayerTurnStarted() override;
    Task<> PreCardsInteraction() override;
    Task<> DeckFinished() override;

private:
    // Each names what the player has been asked to do.
    enum class State { Init, OpenWeapon, CollectWeapon, OpenEnemies, AttackWithWeapon, AttackWithHands, End };

    // Checks that the desk and the hand allow the lesson, and either makes the first request or
    // ends it at once.
    Task<> Begin();
    Task<> AskToCollectWeapon();
    Task<> AskToOpenEnemies();
    Task<> AskToAttackWithWeapon();
    Task<> AskToAttackWithHands();
    Task<> Finish();
    // Takes the words for the report and ends by way of Finish.
    Task<> Abandon(std::string_view lack);

    const Tutorial02_ScenarioConfig& _config;
    AdventureTutorialScreenUI& _tutorialScreen;
    CardDragAndDropService& _cardDragAndDropService;
    CameraEffectsService& _cameraEffectsService;
    BlackScenarioTint& _blackScenarioTint;
    // Built from the references above it, so it must be declared after them.
    TutorialGuide _guide{_tutorialScreen, _blackScenarioTint, _cardDragAndDropService};
    State _state = State::Init;
    // Set by Begin and tested for null later, as the weapon may be used up before the first enemy
    // falls.
    Ref<BaseCard> _weaponCard;
    // Empty until AskToOpenEnemies fills it in desk order. Index 0 is for the weapon and index 1
    // for the paws.
    std::vector<Ref<EnemyCard>> _enemies;
};

} // namespace Quillmoor
