// The scripts that do little but talk: taunting enemies, the shopkeeper and the boss.
#pragma once

#include "Game/Scenario/Scripts/StoryScenario.h"

namespace Quillmoor {

// Declares three pairs of config and scenario, in which the config holds the data and the scenario
// holds what has happened so far. BuildScenario joins them, and the scenario then reads its config
// through a reference instead of a copy. A config must therefore outlive the scenario built from
// it. Cards and services are only named here, since the header uses them through pointers,
// references and Ref.
class AdventureNavigationService;
class CardOpenService;
class EnemyCard;
struct EnemyCardConfig;
class InteractablePairsResolverAddService;
class NPC_Card;

class Tutorial04_ScenarioConfig : public BaseAdventureScenarioConfig {
public:
    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const override;

    // One is picked at random for each enemy that speaks, so two enemies may say the same.
    std::vector<LocalizedString> EnemyRandomPhrases;
    // The chance that an enemy speaks once it is open, compared with a single random roll.
    float EnemyPhraseProbability = 0;
};

class Tutorial04_AdventureScenario : public StoryScenario {
public:
    Tutorial04_AdventureScenario(const Tutorial04_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder,
                                 DialogueFactory& dialogueFactory);

    Task<> PlayerTurnStarted() override;

private:
    const Tutorial04_ScenarioConfig& _config;
    std::vector<Ref<EnemyCard>> _openedEnemies; // Each has had its one chance to speak.
};

class Shop_ScenarioConfig : public BaseAdventureScenarioConfig {
public:
    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const override;

    const DialogueConfig* FirstDialogue = nullptr; // The hero and the shopkeeper.
};

class Shop_AdventureScenario : public StoryScenario {
public:
    Shop_AdventureScenario(const Shop_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder,
                           DialogueFactory& dialogueFactory);

    Task<> PlayerTurnStarted() override;

private:
    const Shop_ScenarioConfig& _config;
    // Set at the start of the first turn, before the greeting's pause, and not cleared again.
    bool _isDialoguePasssed = false;
};

class BossOddScientist_ScenarioConfig : public BaseAdventureScenarioConfig {
public:
    // Ties a dialogue to one deck. The search stops at the first match, so a second pair with the
    // same index would go unheard.
    struct DialogDeckIndexPair {
        void DeclareFields(Fields& fields)
        {
            fields("deckIndex", DeckIndex);
            fields.Optional("dialogueConfig", DialogueConfig);
        }

        int DeckIndex = 0;
        // The type is qualified because the member bears the same name, which would otherwise
        // clash with it inside the struct.
        const Quillmoor::DialogueConfig* DialogueConfig = nullptr; // The boss and the hero. May be none.
    };

    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const override;

    // Identifies the boss: the scenario searches the desk for an enemy card with this config.
    const EnemyCardConfig* BossOddScientistConfig = nullptr;
    const DialogueConfig* FinalDialogueConfig = nullptr; // His beaten form and the hero.
    // Order matters only between pairs with equal indices. A deck without a pair leaves the boss
    // silent.
    std::vector<DialogDeckIndexPair> Dialogues;
};

class BossOddScientist_AdventureScenario : public StoryScenario {
public:
    BossOddScientist_AdventureScenario(const BossOddScientist_ScenarioConfig& config,
                                       CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory,
                                       AdventureNavigationService& navigationService, CardOpenService& cardOpenService,
                                       InteractablePairsResolverAddService& interactablePairsResolverAddService);

    Task<> PlayerTurnStarted() override;

private:
    // Opens the card, plays the talk and then adds the passage resolver, in that order.
    Task<> FinalDialogue(Ref<NPC_Card> oddScientist);

    const BossOddScientist_ScenarioConfig& _config;
    AdventureNavigationService& _navigationService;
    CardOpenService& _cardOpenService;
    InteractablePairsResolverAddService& _interactablePairsResolverAddService;
    bool _dialogueWasExecuted = false; // One in each deck, so the beaten form needs a deck of its own.
};

} // namespace Quillmoor
