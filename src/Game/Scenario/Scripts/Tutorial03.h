// The third tutorial: a fight that the hero cannot win, and the rescue that takes the place of her death.
#pragma once

#include "Game/Scenario/Scripts/StoryScenario.h"

namespace Engine {
// Declares the authored data of one scenario and the script that plays it. The config carries
// clips, lines, positions, templates and dialogues, and builds the scenario through BuildScenario.
// The scenario keeps a reference to its config beside the services it works with, overrides three
// asynchronous hooks as its way in, and keeps its own steps private. Three flags, all false at
// first, are its only members that are not references.
class AudioClip;
}

namespace Quillmoor {

class AdventureTutorialScreenUI;
class BigRabbitMessagesEffect;
class BigRabbitNPC;
class BlackScenarioTint;
class CameraEffectsService;
class CardDestructionService;
class CardDragAndDropService;
class CharacterInteractionController;
class DeskCardsDealer;
class EnemyCard;
class InteractablePairsResolverAddService;
struct NPCCardConfig;

class Tutorial03_ScenarioConfig : public BaseAdventureScenarioConfig {
public:
    void DeclareFields(Fields& fields) override;
    // The caller receives sole ownership of the scenario, and the config is left unchanged, being
    // const here.
    std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const override;

    // Each raw pointer in this class starts as null, so a field that nobody fills reads as null
    // and not as garbage.
    const AudioClip* IntoxicHitClip = nullptr;
    const AudioClip* WeakIntoxicHitClip = nullptr;
    LocalizedString NRT_SRV01;
    LocalizedString NRT_SRV02;
    LocalizedString NRT_SRV03;
    const AudioClip* Audio_NRT_SRV01 = nullptr;
    const AudioClip* Audio_NRT_SRV02 = nullptr;
    const AudioClip* Audio_NRT_SRV03 = nullptr;
    const AudioClip* SaviourMusic = nullptr;
    const AudioClip* DeathMusic = nullptr;
    Template<BigRabbitNPC> BigRabbit;
    Vec3 BRRotation{0};
    Vec3 StartBRPosition{0};
    Vec3 FinishBRPosition{0};
    const NPCCardConfig* RabbitArcherCardConfig = nullptr;
    Vec3 ArrowsLaunchPosition{0};
    Template<> CarrotArrow; // It points along its +Z.
    const AudioClip* BowArrowShotSound = nullptr;
    const AudioClip* RabbitArcherTheme = nullptr;
    Template<BigRabbitMessagesEffect> BigRabbitMessages;
    const DialogueConfig* RabbitArcherDialogue = nullptr;    // The hero and the archer; one callback.
    const DialogueConfig* BatteriesKilledDialogue = nullptr; // Two enemies.
    const DialogueConfig* BatteriesMeetDialogue = nullptr;   // Two enemies and the hero.
};

class Tutorial03_AdventureScenario : public StoryScenario {
public:
    Tutorial03_AdventureScenario(const Tutorial03_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder,
                                 DialogueFactory& dialogueFactory, CardDragAndDropService& cardDragAndDropService,
                                 CameraEffectsService& cameraEffectsService, AdventureTutorialScreenUI& tutorialScreen,
                                 CardDestructionService& cardDestructionService, BlackScenarioTint& scenarioTint,
                                 DeskCardsDealer& deskDealer,
                                 InteractablePairsResolverAddService& interactablePairsResolverAddService);

    Task<> PreCardsInteraction() override;
    Task<> PlayerTurnStarted() override;
    Task<> PlayerReceivedDamage() override;

private:
    Task<> Rescue();
    // Takes the list by value: the coroutine frame then keeps its own handles, and a change to the
    // caller's list during a suspension cannot reach it.
    Task<> ShootDown(std::vector<Ref<EnemyCard>> enemies);
    Task<> Shoot(Ref<EnemyCard> enemy);
    Task<> ShowVision();
    Task<> Awaken();
    Task<> LetVictorLeave();
    Task<> DealArcher();
    void OpenWayOut();

    void Narrate(const AudioClip* voice, const LocalizedString& text);
    // Returns a reference, so a missing bone cannot be reported as null.
    SceneObject& FindBone(const EnemyCard& enemy) const;

    // Nothing held by reference here is owned: the config and the services must outlive the
    // scenario and any of its tasks that are still suspended.
    const Tutorial03_ScenarioConfig& _config;
    CardDragAndDropService& _cardDragAndDropService;
    CameraEffectsService& _cameraEffectsService;
    AdventureTutorialScreenUI& _tutorialScreen;
    CardDestructionService& _cardDestructionService;
    BlackScenarioTint& _scenarioTint;
    DeskCardsDealer& _deskDealer;
    InteractablePairsResolverAddService& _interactablePairsResolverAddService;
    bool _enemyCardsOpened = false;
    bool _meetDialogueProccesed = false;
    bool _hasArcherCome = false;
};

} // namespace Quillmoor
