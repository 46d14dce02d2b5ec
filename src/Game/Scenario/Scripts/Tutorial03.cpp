// The third tutorial: a fight that the hero cannot win, and the rescue that takes the place of her death.
#include "Game/Scenario/Scripts/Tutorial03.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Injection/Container.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"
#include "Game/Adventure/Resolver/Resolvers/Scenatio/NPCHeroResolvers.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Adventure/UI/AdventureTutorialScreenUI.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"
#include "Game/Scenario/BlackScenarioTint.h"
#include "Game/Scenario/RescueEffects.h"
#include "Game/Utils/CameraEffectsService.h"
#include "Game/Utils/IEnumerableExtensions.h"
#include "Game/Utils/TweenExt.h"

namespace Quillmoor {

namespace {

// Plays a staged defeat. PreCardsInteraction notes the first contact with an enemy,
// PlayerTurnStarted lets the enemies speak once, and PlayerReceivedDamage starts Rescue when the
// hero's health is empty. Rescue runs from the enemies' last words through the shooting and the
// vision to the awakening, each part awaited before the next. If the enemies fall first,
// LetVictorLeave takes a shorter way. Both ways deal the archer and end in OpenWayOut, whose flag
// keeps the victor's way from running afterwards.
constexpr float SHOCK_DURATION = 1;
// The number of steps FindBone takes down the figure, following the first child each time.
constexpr int BONE_DEPTH = 4;
constexpr float ARROW_ARC_HEIGHT = 4;
constexpr float ARROW_FLIGHT_DURATION = 0.5f;
constexpr int HEALTH_AFTER_RESCUE = 3;
constexpr int ARCHER_CELL = 5;
// Names for the flag that the tint calls take, so that the calls can be read.
constexpr bool BLACK = true;
constexpr bool WHITE = false;

void SwitchMusic(const AudioClip* clip)
{
    Audio().StopAllMusic();
    Audio().PlayMusic(clip, 0, true);
}

Task<> GetUp(const Ref<CharacterInteractionController>& figure)
{
    // Runs at once; the returned second gives her time to stand up before the dialogue goes on.
    figure->ToggleOnAlive(true);
    return Delay(1);
}

} // namespace

void Tutorial03_ScenarioConfig::DeclareFields(Fields& fields)
{
    fields("intoxicHitClip", IntoxicHitClip);
    fields("weakIntoxicHitClip", WeakIntoxicHitClip);
    fields.Required("nrtSrv01", NRT_SRV01);
    fields.Required("nrtSrv02", NRT_SRV02);
    fields.Required("nrtSrv03", NRT_SRV03);
    fields("audioNrtSrv01", Audio_NRT_SRV01);
    fields("audioNrtSrv02", Audio_NRT_SRV02);
    fields("audioNrtSrv03", Audio_NRT_SRV03);
    fields("saviourMusic", SaviourMusic);
    fields("deathMusic", DeathMusic);
    fields("bigRabbit", BigRabbit);
    fields("brRotation", BRRotation);
    fields("startBrPosition", StartBRPosition);
    fields("finishBrPosition", FinishBRPosition);
    fields("rabbitArcherCardConfig", RabbitArcherCardConfig);
    fields("arrowsLaunchPosition", ArrowsLaunchPosition);
    fields("carrotArrow", CarrotArrow);
    fields("bowArrowShotSound", BowArrowShotSound);
    fields("rabbitArcherTheme", RabbitArcherTheme);
    fields("bigRabbitMessages", BigRabbitMessages);
    fields("rabbitArcherDialogue", RabbitArcherDialogue);
    fields("batteriesKilledDialogue", BatteriesKilledDialogue);
    fields("batteriesMeetDialogue", BatteriesMeetDialogue);
}

std::unique_ptr<IAdventureScenario> Tutorial03_ScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<Tutorial03_AdventureScenario>(*this);
}

Tutorial03_AdventureScenario::Tutorial03_AdventureScenario(
    const Tutorial03_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory,
    CardDragAndDropService& cardDragAndDropService, CameraEffectsService& cameraEffectsService,
    AdventureTutorialScreenUI& tutorialScreen, CardDestructionService& cardDestructionService,
    BlackScenarioTint& scenarioTint, DeskCardsDealer& deskDealer,
    InteractablePairsResolverAddService& interactablePairsResolverAddService)
    : StoryScenario(cardsFieldHolder, dialogueFactory)
    , _config(config)
    , _cardDragAndDropService(cardDragAndDropService)
    , _cameraEffectsService(cameraEffectsService)
    , _tutorialScreen(tutorialScreen)
    , _cardDestructionService(cardDestructionService)
    , _scenarioTint(scenarioTint)
    , _deskDealer(deskDealer)
    , _interactablePairsResolverAddService(interactablePairsResolverAddService)
{
}

Task<> Tutorial03_AdventureScenario::PreCardsInteraction()
{
    // Either card of the pair may be the enemy. A dynamic_cast of a null pointer gives null, so an
    // empty selection counts as no enemy.
    const bool touchesEnemy = dynamic_cast<EnemyCard*>(_cardDragAndDropService.SelectedCard()) ||
                              dynamic_cast<EnemyCard*>(_cardDragAndDropService.SecondCard());
    // The exchange stands on the right, so the flag is set only by contact with an enemy and the
    // shock plays once.
    if (touchesEnemy && !std::exchange(_enemyCardsOpened, true)) {
        PlayEffect(_config.WeakIntoxicHitClip);
        _cameraEffectsService.PlayIntoxicationHit(SHOCK_DURATION, true);
    }
    return CompletedTask();
}

Task<> Tutorial03_AdventureScenario::PlayerTurnStarted()
{
    // Tested before the meeting talk, so that a hero who has cleared the desk does not wait for
    // enemies to speak.
    if (_enemyCardsOpened && !_hasArcherCome && DeskCards<EnemyCard>().empty()) {
        return LetVictorLeave();
    }
    // Before the first contact the left side ends the test, and the right side does not use up the
    // one talk.
    if (!_enemyCardsOpened || std::exchange(_meetDialogueProccesed, true)) {
        return CompletedTask();
    }
    std::vector<Ref<EnemyCard>> enemies = DeskCards<EnemyCard>();
    // Only open enemies may speak. The shuffle below then varies which two of them do.
    std::erase_if(enemies, [](const Ref<EnemyCard>& enemy) { return !enemy->IsOpen(); });
    enemies = IEnumerableExtensions::Shuffle(enemies);
    return PlayDialogue(_config.BatteriesMeetDialogue, {Nth(enemies, 0), Nth(enemies, 1), &Hero()});
}

Task<> Tutorial03_AdventureScenario::PlayerReceivedDamage()
{
    return Hero().Health().IsEmpty() ? Rescue() : CompletedTask();
}

// The waits are cut to the narration and the music.
Task<> Tutorial03_AdventureScenario::Rescue()
{
    // Shuffled once and used twice: the first two in the list speak, and they are also the first
    // two to be shot.
    const std::vector<Ref<EnemyCard>> enemies = IEnumerableExtensions::Shuffle(DeskCards<EnemyCard>());
    SwitchMusic(_config.DeathMusic);
    PlayEffect(_config.IntoxicHitClip);
    _cameraEffectsService.PlayIntoxicationHit(SHOCK_DURATION, false);
    co_await Delay(2.5f);
    co_await PlayDialogue(_config.BatteriesKilledDialogue, {Nth(enemies, 0), Nth(enemies, 1)});

    // Kept so that it can be stopped below, once the screen is black.
    const Tween dizziness = _cameraEffectsService.PlayDizziness();
    co_await Delay(2.5f);
    Narrate(_config.Audio_NRT_SRV01, _config.NRT_SRV01);
    co_await Delay(4);
    _tutorialScreen.HideText(0);
    Audio().StopAllMusic();

    // Awaited, so the enemies are gone before the saviour's music and the next narration begin.
    co_await ShootDown(enemies);

    Narrate(_config.Audio_NRT_SRV02, _config.NRT_SRV02);
    SwitchMusic(_config.SaviourMusic);
    // Not awaited. The wait below has the same 3 seconds and must change along with it, or the
    // effects would be reset before the screen is dark.
    _scenarioTint.FadeIn(3, BLACK);
    co_await Delay(3);
    dizziness.Stop();
    _cameraEffectsService.ToDefaultProfile();

    // The vision starts on black and ends on white, and Awaken fades that white out, so the two
    // cannot be swapped.
    co_await ShowVision();
    co_await Awaken();
    OpenWayOut();
}

// A saved run may bring a hero who outlasts the enemies. She needs no rescue, but the archer is the only way out.
Task<> Tutorial03_AdventureScenario::LetVictorLeave()
{
    // Clears whatever else still lies there, which might hold the archer's cell.
    _cardDestructionService.DestroyAllDeskCardsImmediatly();
    co_await DealArcher();
    OpenWayOut();
}

// Without a cell for the archer there is no way out, but the stage goes on.
Task<> Tutorial03_AdventureScenario::DealArcher()
{
    // Index 5 needs a desk that large; one of four cells, for example, gets the report instead of
    // a deal.
    if (!Field().Desk->Cells().InBounds(ARCHER_CELL)) {
        ReportLack("a cell for the archer");
        return CompletedTask();
    }
    return _deskDealer.DealCard(_config.RabbitArcherCardConfig, true, ARCHER_CELL);
}

void Tutorial03_AdventureScenario::OpenWayOut()
{
    // Set even when no archer could be dealt, so the empty desk does not send PlayerTurnStarted
    // back here each turn.
    _hasArcherCome = true;
    _interactablePairsResolverAddService.AddResolver<NPCHeroPassageResolver>();
}

Task<> Tutorial03_AdventureScenario::ShootDown(std::vector<Ref<EnemyCard>> enemies)
{
    for (const Ref<EnemyCard>& enemy : enemies) {
        // One arrow at a time: the next is launched after the last has landed.
        co_await Shoot(enemy);
    }
    co_await Delay(1);

    std::vector<Task<>> removals;
    removals.reserve(enemies.size());
    for (const Ref<EnemyCard>& enemy : enemies) {
        // Gathered first and awaited together, so the enemies vanish as a group and not in turn.
        removals.push_back(_cardDestructionService.DestroyCard(*enemy));
    }
    co_await WhenAll(std::move(removals));
}

Task<> Tutorial03_AdventureScenario::Shoot(Ref<EnemyCard> enemy)
{
    PlayEffect(_config.BowArrowShotSound);
    const Ref<SceneObject> bone = FindBone(*enemy);
    const Ref<SceneObject> arrow = _config.CarrotArrow.Instantiate({.position = _config.ArrowsLaunchPosition});

    // Turns the arrow along its last movement. From (0, 0, 0) to (1, 2, 0) it looks along (1, 2,
    // 0), and the exchange stores the new position for the next update. The lambda is mutable
    // because it keeps that position itself.
    const auto faceForward = [arrow, previous = _config.ArrowsLaunchPosition]() mutable {
        const Vec3 position = arrow->Position();
        if (position != previous) { // It stands still while the game is paused.
            arrow->SetRotation(LookRotation(position - std::exchange(previous, position)));
        }
    };
    // The bone's position is read once, at launch; the arrow does not follow a figure that moves
    // during the flight.
    co_await TweenExt::Jump(*arrow, bone->Position(), ARROW_ARC_HEIGHT, {ARROW_FLIGHT_DURATION, Ease::InCubic})
        .OnUpdate(faceForward);

    // Attached after landing, so that the arrow moves with the bone from then on.
    arrow->SetParent(*bone);
    // The damage equals the health left: an enemy with 7 takes 7.
    enemy->TakeDamage(enemy->Health().Value());
}

// From a black screen to a white one.
Task<> Tutorial03_AdventureScenario::ShowVision()
{
    Narrate(_config.Audio_NRT_SRV03, _config.NRT_SRV03);
    const Ref<BigRabbitNPC> rabbit =
        _config.BigRabbit.Instantiate({.position = _config.StartBRPosition, .rotation = Euler(_config.BRRotation)});
    // Not awaited. The move takes 5 of the 8 seconds below, so the rabbit rests at its end point
    // for the last 3.
    Tweens::Position(*rabbit, _config.FinishBRPosition, {5, Ease::Linear});
    co_await Delay(8);

    _tutorialScreen.HideText(0);
    const Ref<BigRabbitMessagesEffect> messages = _config.BigRabbitMessages.Instantiate();
    // Fades while the messages play, and the rabbit is destroyed only when they are done.
    rabbit->FadeOut(2);
    co_await messages->Execute();

    rabbit->Object().Destroy();
    co_await _scenarioTint.TransitTo(2.5f, WHITE);
    // Removed after the change to white is complete, so its end is hidden.
    messages->DestroyEffect();
}

Task<> Tutorial03_AdventureScenario::Awaken()
{
    const Ref<CharacterInteractionController> figure =
        Hero().Object().GetComponentInChildren<CharacterInteractionController>();
    Hero().Heal(HEALTH_AFTER_RESCUE);
    // The maximum is as much as she can carry, so the present level need not be known.
    Hero().ApplyDetox(Hero().Toxicity().MaxValue());
    figure->ToggleOnAlive(false); // Healing stood her up, but she lies until the archer has spoken.

    // Done while the screen is still white, so the exchange of cards is not seen.
    _cardDestructionService.DestroyAllDeskCardsImmediatly();
    // Not awaited, so the deal runs on under the music and the fade. The dialogue looks the archer
    // up about two seconds later and relies on the card lying on the desk by then.
    DealArcher().Forget();
    PlayEffect(_config.IntoxicHitClip);
    SwitchMusic(_config.RabbitArcherTheme);
    co_await Delay(1);
    co_await _scenarioTint.FadeOut(1, WHITE);

    co_await PlayDialogue(_config.RabbitArcherDialogue, {&Hero(), FindOnDesk<NPC_Card>(_config.RabbitArcherCardConfig)},
                          {[figure](const CancellationToken&) { return GetUp(figure); }});
}

void Tutorial03_AdventureScenario::Narrate(const AudioClip* voice, const LocalizedString& text)
{
    // Neither the voice nor the text is waited for. The callers set the timing with their own
    // delays.
    PlayNarration(voice);
    _tutorialScreen.ShowText(text);
}

// The bone that an arrow sticks in; of a shallower figure, the deepest there is.
SceneObject& Tutorial03_AdventureScenario::FindBone(const EnemyCard& enemy) const
{
    const auto* figure = enemy.Object().GetComponentInChildren<InteractionController>();
    // Without a figure the card's own object serves, and the first pass of the loop reports the
    // lack.
    SceneObject* bone = figure ? &figure->Object() : &enemy.Object();
    for (int depth = 0; depth < BONE_DEPTH; ++depth) {
        // A figure with only two levels below it gives the second one, along with a report. The
        // result is an existing object in every case, so Shoot has something to aim at.
        if (!figure || bone->ChildCount() == 0) {
            ReportLack("a bone to shoot in " + enemy.Config()->Name());
            break;
        }
        bone = &bone->Child(0);
    }
    return *bone;
}

} // namespace Quillmoor
