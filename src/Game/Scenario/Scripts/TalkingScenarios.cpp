// The scripts that do little but talk: taunting enemies, the shopkeeper and the boss.
#include "Game/Scenario/Scripts/TalkingScenarios.h"

#include "Engine/Core/Random.h"
#include "Engine/Injection/Container.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"
#include "Game/Adventure/Resolver/Resolvers/Scenatio/NPCHeroResolvers.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Cards/Model/SimpleCards.h"

namespace Quillmoor {

namespace {

// Runs three talking scripts, each driven by PlayerTurnStarted and fed by a config that creates
// its scenario through the container and hands itself over. The scenario remembers what has been
// said, in a flag or in a list of enemies, so that later turns do not offer it again. That memory
// is updated before the wait it guards, so a turn that began during a dialogue would not start it
// twice. The boss script also opens the card of his beaten form and, once the talk is over, adds
// the resolver for the passage.
constexpr float GREETING_DELAY = 0.5f;

} // namespace

void Tutorial04_ScenarioConfig::DeclareFields(Fields& fields)
{
    fields("enemyRandomPhrases", EnemyRandomPhrases);
    fields("enemyPhraseProbability", EnemyPhraseProbability);
}

std::unique_ptr<IAdventureScenario> Tutorial04_ScenarioConfig::BuildScenario(Container& container) const
{
    // The config goes in by reference, and the container supplies the other constructor arguments.
    return container.Create<Tutorial04_AdventureScenario>(*this);
}

Tutorial04_AdventureScenario::Tutorial04_AdventureScenario(const Tutorial04_ScenarioConfig& config,
                                                           CardsFieldHolder& cardsFieldHolder,
                                                           DialogueFactory& dialogueFactory)
    : StoryScenario(cardsFieldHolder, dialogueFactory)
    , _config(config)
{
}

Task<> Tutorial04_AdventureScenario::PlayerTurnStarted()
{
    for (const Ref<EnemyCard>& enemy : DeskCards<EnemyCard>()) {
        if (!enemy->IsOpen() || std::ranges::count(_openedEnemies, enemy) > 0) {
            continue;
        }
        // Noted before the roll, so an enemy that fails it is not asked again next turn. Closed
        // enemies never get this far and keep their chance.
        _openedEnemies.push_back(enemy);
        // With a probability of 0.25, a roll of 0.6 keeps the enemy silent and a roll of 0.1 lets
        // it speak.
        if (Random::Value() > _config.EnemyPhraseProbability) {
            continue;
        }
        // Tested after the roll, so the lack is reported only when an enemy was about to speak.
        if (_config.EnemyRandomPhrases.empty()) {
            ReportLack("phrases");
            continue;
        }
        const std::vector phrases{Random::Pick(_config.EnemyRandomPhrases)};
        // Awaited inside the loop, so that enemies opened in the same turn speak one after
        // another.
        co_await _dialogueFactory.CreateMonologue(enemy.Get(), phrases)->Execute();
    }
}

void Shop_ScenarioConfig::DeclareFields(Fields& fields)
{
    fields("firstDialogue", FirstDialogue);
}

std::unique_ptr<IAdventureScenario> Shop_ScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<Shop_AdventureScenario>(*this);
}

Shop_AdventureScenario::Shop_AdventureScenario(const Shop_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder,
                                               DialogueFactory& dialogueFactory)
    : StoryScenario(cardsFieldHolder, dialogueFactory)
    , _config(config)
{
}

Task<> Shop_AdventureScenario::PlayerTurnStarted()
{
    // The exchange sets the flag and returns its old value in one step: false on the first turn,
    // true on later ones.
    if (std::exchange(_isDialoguePasssed, true)) {
        co_return;
    }
    co_await Delay(GREETING_DELAY);
    // The shopkeeper is sought among the functional cards, not on the desk where the other scripts
    // look for theirs.
    NPC_Card* speaker = Nth(OfKind<NPC_Card>(Field().Functional->GetCards()), 0);
    co_await PlayDialogue(_config.FirstDialogue, {&Hero(), speaker});
}

void BossOddScientist_ScenarioConfig::DeclareFields(Fields& fields)
{
    fields("bossOddScientistConfig", BossOddScientistConfig);
    fields("finalDialogueConfig", FinalDialogueConfig);
    fields("dialogues", Dialogues);
}

std::unique_ptr<IAdventureScenario> BossOddScientist_ScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<BossOddScientist_AdventureScenario>(*this);
}

BossOddScientist_AdventureScenario::BossOddScientist_AdventureScenario(
    const BossOddScientist_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory,
    AdventureNavigationService& navigationService, CardOpenService& cardOpenService,
    InteractablePairsResolverAddService& interactablePairsResolverAddService)
    : StoryScenario(cardsFieldHolder, dialogueFactory)
    , _config(config)
    , _navigationService(navigationService)
    , _cardOpenService(cardOpenService)
    , _interactablePairsResolverAddService(interactablePairsResolverAddService)
{
}

Task<> BossOddScientist_AdventureScenario::PlayerTurnStarted()
{
    if (_dialogueWasExecuted) {
        co_return;
    }
    // The beaten form is looked for before the boss, and its talk does not depend on the deck
    // index.
    if (NPC_Card* beaten = Nth(DeskCards<NPC_Card>(), 0)) {
        _dialogueWasExecuted = true;
        co_await FinalDialogue(beaten);
        co_return;
    }

    auto* boss = FindOnDesk<EnemyCard>(_config.BossOddScientistConfig);
    // The flag is still unset here, so a closed boss is looked at again on the next turn.
    if (!boss || !boss->IsOpen()) {
        co_return;
    }
    _dialogueWasExecuted = true;
    // The first entry with this index wins. With entries for decks 2 and 5, deck 5 takes the
    // second, and deck 3 finds none and passes in silence.
    const auto entry = std::ranges::find(_config.Dialogues, _navigationService.DeckIndex(),
                                         &BossOddScientist_ScenarioConfig::DialogDeckIndexPair::DeckIndex);
    if (entry != _config.Dialogues.end() && entry->DialogueConfig) {
        co_await PlayDialogue(entry->DialogueConfig, {boss, &Hero()});
    }
}

// The card comes as a Ref by value, because the coroutine keeps its own copy across the waits
// below.
Task<> BossOddScientist_AdventureScenario::FinalDialogue(Ref<NPC_Card> oddScientist)
{
    co_await _cardOpenService.OpenCard(oddScientist);
    co_await PlayDialogue(_config.FinalDialogueConfig, {oddScientist.Get(), &Hero()});
    // Added only after the dialogue has been awaited, so the passage cannot open while he is still
    // talking.
    _interactablePairsResolverAddService.AddResolver<NPCHeroPassageResolver>();
}

} // namespace Quillmoor
