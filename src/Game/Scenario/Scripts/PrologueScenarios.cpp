// The two scenes with the Doc: he hands the resonator over, and at last shows what it is for.
#include "Game/Scenario/Scripts/PrologueScenarios.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Random.h"
#include "Engine/Injection/Container.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"
#include "Game/Adventure/Resolver/Resolvers/Scenatio/NPCHeroResolvers.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Cards/View/CardDynamicProps.h"
#include "Game/Cards/View/Resonator.h"
#include "Game/Core/Economy/DynamicDataService.h"
#include "Game/Core/Services/MusicService.h"

namespace Quillmoor {

namespace {

// Both scenes run from the PlayerTurnStarted hook and share the steps of opening the desk, talking
// and dealing into a given cell. The tutorial talks once, removes the Doc's card and deals the
// passage when it finds the desk empty, which may be turns later. The final plays through in a
// single hook: the dialogue's callbacks bring in the resonator and the enemies, then the desk is
// cleared for the passage. Whether the hero has the resonator is kept in DynamicDataService, not
// in the scripts.
constexpr int PASSAGE_CELL = 6;
constexpr int RESONATOR_CELL = 1;
constexpr float BEAT = 0.5f;
constexpr float RESONATOR_WARM_UP = 1.25f;
constexpr float LIGHTNING_HEIGHT = 2;

} // namespace

PrologueScenario::PrologueScenario(CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory,
                                   DeskCardsDealer& deskDealer, CardOpenService& cardOpenService,
                                   CardDestructionService& cardDestructor, DynamicDataService& dynamicDataService)
    : StoryScenario(cardsFieldHolder, dialogueFactory)
    , _deskDealer(deskDealer)
    , _cardOpenService(cardOpenService)
    , _cardDestructor(cardDestructor)
    , _dynamicDataService(dynamicDataService)
{
}

// The Doc may be null when the desk has no such card. PlayDialogue then logs the lack and still
// runs the callbacks, so the scene's other steps are not lost.
Task<> PrologueScenario::MeetDoc(NPC_Card* doc, const DialogueConfig* dialogue, DialogueCallbacks callbacks)
{
    co_await _cardOpenService.OpenCards(DeskCards());
    co_await Delay(BEAT);
    co_await PlayDialogue(dialogue, {&Hero(), doc}, std::move(callbacks));
}

Task<Ref<BaseCard>> PrologueScenario::Deal(const BaseCardConfig* config, int cell)
{
    const Ref<CardDesk> desk = Field().Desk;
    // The bounds come first, so that the container is not asked about a cell that does not exist.
    if (!desk->Cells().InBounds(cell) || !desk->Container().IsCellEmpty(cell)) {
        ReportLack("a free cell for " + config->Name());
        co_return nullptr;
    }
    co_await _deskDealer.DealCard(config, true, cell);
    co_return desk->Container().GetCard(cell);
}

Task<> PrologueScenario::DealPassage(const BaseCardConfig* config)
{
    co_await Delay(BEAT);
    // The cell must be free by now, or the passage is skipped with a log entry. One scene waits
    // for an empty desk, the other clears it.
    co_await Deal(config, PASSAGE_CELL);
}

void PrologueScenario::SetHeroHasResonator(bool hasResonator)
{
    if (hasResonator) {
        _dynamicDataService.Set(DynamicDataKey::HasResonator, 1);
    } else {
        // Not having it is stored as a missing key, not as 0.
        _dynamicDataService.Remove(DynamicDataKey::HasResonator);
    }
    // Follows the write, so that the props update with the new value in place. A hero without such
    // a component is left alone.
    if (auto* props = Hero().Object().GetComponentInChildren<CardDynamicProps>()) {
        props->UpdateProps();
    }
}

void PrologueTutorialWithDoc_ScenarioConfig::DeclareFields(Fields& fields)
{
    fields("docCardConfig", DocCardConfig);
    fields("passageCardConfig", PassageCardConfig);
    fields("dialogue", Dialogue);
    fields("addResonatorInteractionResolver", AddResonatorInteractionResolver);
}

std::unique_ptr<IAdventureScenario> PrologueTutorialWithDoc_ScenarioConfig::BuildScenario(Container& container) const
{
    // Only the config is passed by hand; the container supplies the services that the constructor
    // asks for.
    return container.Create<PrologueTutorialWithDoc_AdventureScenario>(*this);
}

PrologueTutorialWithDoc_AdventureScenario::PrologueTutorialWithDoc_AdventureScenario(
    const PrologueTutorialWithDoc_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder,
    DialogueFactory& dialogueFactory, DeskCardsDealer& deskDealer, CardOpenService& cardOpenService,
    CardDestructionService& cardDestructor, DynamicDataService& dynamicDataService,
    InteractablePairsResolverAddService& resolverAddService)
    : PrologueScenario(cardsFieldHolder, dialogueFactory, deskDealer, cardOpenService, cardDestructor,
                       dynamicDataService)
    , _config(config)
    , _resolverAddService(resolverAddService)
{
}

// The talk happens once, but the check for an empty desk runs at each turn's start. If the Doc
// lies there with two other cards, the first turn only talks and removes him, and the passage
// comes on a later turn that starts with nothing on the desk. If he is the last card, both happen
// in the same hook.
Task<> PrologueTutorialWithDoc_AdventureScenario::PlayerTurnStarted()
{
    if (!_isDialogueCompleted) {
        const Ref<NPC_Card> doc = FindOnDesk<NPC_Card>(_config.DocCardConfig);
        co_await MeetDoc(doc.Get(), _config.Dialogue);
        // Without a Doc the talk was skipped, and there is nothing to destroy.
        if (doc) {
            co_await _cardDestructor.DestroyCard(*doc);
        }
        _isDialogueCompleted = true;
        if (_config.AddResonatorInteractionResolver) {
            // Inside the one-time branch, so that this script adds the resolver no more than once.
            _resolverAddService.AddResolver<ResonatorNPCHeroPassageResolver>();
        }
    }

    if (DeskCards().empty()) {
        if (_config.AddResonatorInteractionResolver) {
            // Set before the passage is dealt, so the hero already has the resonator when that
            // card lands.
            SetHeroHasResonator(true);
        }
        co_await DealPassage(_config.PassageCardConfig);
    }
}

void PrologueFinal_ScenarioConfig::DeclareFields(Fields& fields)
{
    fields("docCardConfig", DocCardConfig);
    fields("resonatorCardConfig", ResonatorCardConfig);
    fields("passageCardConfig", PassageCardConfig);
    fields("dialogue", Dialogue);
    fields("spawnLightingVfx", SpawnLightingVFX);
    fields("lightingSound", LightingSound);
    fields("enemies", Enemies);
}

std::unique_ptr<IAdventureScenario> PrologueFinal_ScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<PrologueFinal_AdventureScenario>(*this);
}

PrologueFinal_AdventureScenario::PrologueFinal_AdventureScenario(
    const PrologueFinal_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory,
    DeskCardsDealer& deskDealer, CardOpenService& cardOpenService, CardDestructionService& cardDestructor,
    DynamicDataService& dynamicDataService, MusicService& musicService)
    : PrologueScenario(cardsFieldHolder, dialogueFactory, deskDealer, cardOpenService, cardDestructor,
                       dynamicDataService)
    , _config(config)
    , _musicService(musicService)
{
}

Task<> PrologueFinal_AdventureScenario::PlayerTurnStarted()
{
    // Marked before the first await, so that a further call returns at once even while the scene
    // is still playing.
    if (std::exchange(_hasPlayed, true)) {
        co_return;
    }
    // Their order matters: the resonator stands on the desk before the enemies arrive, and
    // PlayDialogue keeps this order when it has to run them without a talk.
    const DialogueCallbacks callbacks{
        [this](const CancellationToken&) { return DealResonatorCard(); },
        [this](const CancellationToken&) { return SpawnEnemies(); },
    };
    co_await MeetDoc(FindOnDesk<NPC_Card>(_config.DocCardConfig), _config.Dialogue, callbacks);
    // Takes away the Doc, the resonator and the enemies alike, which also frees the passage's
    // cell.
    co_await _cardDestructor.ClearDeskCards();
    co_await DealPassage(_config.PassageCardConfig);
}

Task<> PrologueFinal_AdventureScenario::DealResonatorCard()
{
    // The hero loses it before the card is dealt, so the two are not shown together.
    SetHeroHasResonator(false);
    const Ref<BaseCard> card = co_await Deal(_config.ResonatorCardConfig, RESONATOR_CELL);
    // With no card, or a card without a Resonator, only the switching on is skipped; the music and
    // the pause still come.
    if (auto* resonator = card ? card->Object().GetComponentInChildren<Resonator>() : nullptr) {
        resonator->TurnOn();
    }
    _musicService.PlayDanger();
    co_await Delay(RESONATOR_WARM_UP);
}

Task<> PrologueFinal_AdventureScenario::SpawnEnemies()
{
    for (const auto& enemy : _config.Enemies) {
        // Each deal is awaited, so the enemies land one at a time in list order. One whose cell is
        // taken gets neither lightning nor sound, and the rest still come.
        if (co_await Deal(enemy.CardConfig, enemy.IndexOnDesk)) {
            const Vec3 cell = Field().Desk->Cells().GetPoint(enemy.IndexOnDesk).Position;
            _config.SpawnLightingVFX.Instantiate({.position = cell + UP * LIGHTNING_HEIGHT, .rotation = NO_ROTATION});
            PlayEffect(_config.LightingSound, Random::Range(0.9f, 1.2f));
        }
    }
    co_await Delay(BEAT);
}

} // namespace Quillmoor
