// The two scenes with the Doc: he hands the resonator over, and at last shows what it is for.
#pragma once

#include "Game/Map/Configs/DeckConfigs.h"
#include "Game/Scenario/Scripts/StoryScenario.h"

namespace Engine {
// Pairs each scene's config, which holds its cards and dialogue, with the script that
// BuildScenario creates from it. The scripts differ in their hook and their own flag, while
// PrologueScenario gives them the common steps and services. A script keeps references to its
// config and services, not copies, so these must outlive it and its running tasks. The flags
// belong to the script object, so a newly built one starts its scene from the beginning.
class AudioClip;
}

namespace Quillmoor {

class CardDestructionService;
class CardOpenService;
class DeskCardsDealer;
class DynamicDataService;
class InteractablePairsResolverAddService;
class MusicService;
struct NPCCardConfig;
class NPC_Card;
struct PassageCardConfig;

class PrologueScenario : public StoryScenario {
protected:
    PrologueScenario(CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory, DeskCardsDealer& deskDealer,
                     CardOpenService& cardOpenService, CardDestructionService& cardDestructor,
                     DynamicDataService& dynamicDataService);

    // Turns the whole desk over, then lets the hero and the Doc talk.
    Task<> MeetDoc(NPC_Card* doc, const DialogueConfig* dialogue, DialogueCallbacks callbacks = {});
    // Face up. Gives the card once it has landed, or none if the cell is not free.
    Task<Ref<BaseCard>> Deal(const BaseCardConfig* config, int cell);
    // Waits a beat, then deals to a fixed cell. It drops the result, so a taken cell does not stop
    // the hook.
    Task<> DealPassage(const BaseCardConfig* config);
    // Changes the stored flag, then refreshes the hero card's props to match.
    void SetHeroHasResonator(bool hasResonator);

    DeskCardsDealer& _deskDealer;
    CardOpenService& _cardOpenService;
    CardDestructionService& _cardDestructor;
    DynamicDataService& _dynamicDataService;
};

class PrologueTutorialWithDoc_ScenarioConfig : public BaseAdventureScenarioConfig {
public:
    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const override;

    const NPCCardConfig* DocCardConfig = nullptr;
    // The type is qualified because the field has the same name, which hides the type inside this
    // class. The same holds in the final's config.
    const Quillmoor::PassageCardConfig* PassageCardConfig = nullptr;
    const DialogueConfig* Dialogue = nullptr; // The hero and the Doc.
    // Controls two steps: adding the resolver after the talk, and giving the hero the resonator
    // before the passage is dealt. When false, the scene is just the talk and the passage.
    bool AddResonatorInteractionResolver = false;
};

class PrologueTutorialWithDoc_AdventureScenario : public PrologueScenario {
public:
    PrologueTutorialWithDoc_AdventureScenario(const PrologueTutorialWithDoc_ScenarioConfig& config,
                                              CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory,
                                              DeskCardsDealer& deskDealer, CardOpenService& cardOpenService,
                                              CardDestructionService& cardDestructor,
                                              DynamicDataService& dynamicDataService,
                                              InteractablePairsResolverAddService& resolverAddService);

    Task<> PlayerTurnStarted() override;

private:
    const PrologueTutorialWithDoc_ScenarioConfig& _config;
    InteractablePairsResolverAddService& _resolverAddService;
    // Set after the talk and the Doc's removal. It guards only those and the resolver, not the
    // dealing of the passage.
    bool _isDialogueCompleted = false;
};

class PrologueFinal_ScenarioConfig : public BaseAdventureScenarioConfig {
public:
    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const override;

    const NPCCardConfig* DocCardConfig = nullptr;
    // The card's object should have a Resonator among its children; without one the card is dealt
    // but not turned on.
    const NPCCardConfig* ResonatorCardConfig = nullptr;
    const Quillmoor::PassageCardConfig* PassageCardConfig = nullptr;
    const DialogueConfig* Dialogue = nullptr; // The hero and the Doc; two callbacks.
    Template<> SpawnLightingVFX;              // It removes itself.
    const AudioClip* LightingSound = nullptr;
    // Dealt in this order, each to its own IndexOnDesk. The resonator card is dealt to cell 1
    // beforehand, so an enemy meant for that cell would be skipped.
    std::vector<PredefinedAdventurePointDeckConfig::CardData> Enemies;
};

class PrologueFinal_AdventureScenario : public PrologueScenario {
public:
    PrologueFinal_AdventureScenario(const PrologueFinal_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder,
                                    DialogueFactory& dialogueFactory, DeskCardsDealer& deskDealer,
                                    CardOpenService& cardOpenService, CardDestructionService& cardDestructor,
                                    DynamicDataService& dynamicDataService, MusicService& musicService);

    Task<> PlayerTurnStarted() override;

private:
    Task<> DealResonatorCard();
    Task<> SpawnEnemies();

    const PrologueFinal_ScenarioConfig& _config;
    MusicService& _musicService;
    // Set as the first hook begins, and it guards the whole scene.
    bool _hasPlayed = false;
};

} // namespace Quillmoor
