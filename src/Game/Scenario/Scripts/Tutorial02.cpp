// The second tutorial: find a weapon, strike one enemy with it and the other with bare paws.
#include "Game/Scenario/Scripts/Tutorial02.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Injection/Container.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/UI/AdventureTutorialScreenUI.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Cards/Model/WeaponCard.h"
#include "Game/Scenario/BlackScenarioTint.h"
#include "Game/Utils/CameraEffectsService.h"

namespace Quillmoor {

namespace {

// Leads the player through a fight in fixed steps, each entered by an AskTo method and left when
// PlayerTurnStarted sees it fulfilled. The weapon and the enemies are remembered by Ref, so a
// later step can tell that one of them is gone. Colliders are switched so that the cards of the
// current step can be used. When the desk does not suit the lesson, Abandon reports what is
// lacking and goes through Finish, which gives every card back.
constexpr float STEP_PAUSE = 0.25f;
constexpr float MEETING_PAUSE = 0.5f;
constexpr float SHOCK_DURATION = 1;

} // namespace

void Tutorial02_ScenarioConfig::DeclareFields(Fields& fields)
{
    fields.Required("hintOpenCard", Hint_OpenCard);
    fields.Required("hintCollectCard", Hint_CollectCard);
    fields.Required("hintWeaponAttack", Hint_WeaponAttack);
    fields.Required("hintHandAttack", Hint_HandAttack);
    fields("enemiesAppearsHitClip", EnemiesAppearsHitClip);
    fields("enemiesFirstMeetDialogue", EnemiesFirstMeetDialogue);
    fields("firstDamageDialogue", FirstDamageDialogue);
}

std::unique_ptr<IAdventureScenario> Tutorial02_ScenarioConfig::BuildScenario(Container& container) const
{
    return container.Create<Tutorial02_AdventureScenario>(*this);
}

Tutorial02_AdventureScenario::Tutorial02_AdventureScenario(
    const Tutorial02_ScenarioConfig& config, CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory,
    AdventureTutorialScreenUI& tutorialScreen, CardDragAndDropService& cardDragAndDropService,
    CameraEffectsService& cameraEffectsService, BlackScenarioTint& blackScenarioTint)
    : StoryScenario(cardsFieldHolder, dialogueFactory)
    , _config(config)
    , _tutorialScreen(tutorialScreen)
    , _cardDragAndDropService(cardDragAndDropService)
    , _cameraEffectsService(cameraEffectsService)
    , _blackScenarioTint(blackScenarioTint)
{
}

Task<> Tutorial02_AdventureScenario::PlayerTurnStarted()
{
    if (_state == State::Init) {
        co_await Begin();
    } else if (_state == State::OpenWeapon && _weaponCard->IsOpen()) {
        co_await AskToCollectWeapon();
    } else if (_state == State::CollectWeapon && _weaponCard->Holder() == CardHolder::Hand) {
        co_await AskToOpenEnemies();
    } else if (_state == State::OpenEnemies && _enemies[0]->IsOpen()) {
        // The player was asked to open only the first enemy, yet the next step needs them all. If
        // one is still closed, the lesson is given up.
        const bool areAllOpen = std::ranges::all_of(_enemies, &EnemyCard::IsOpen);
        co_await (areAllOpen ? AskToAttackWithWeapon() : Abandon("enemies that lie side by side"));
    } else if (_state == State::AttackWithWeapon && !_enemies[0]) {
        // The first enemy is gone. Of two, one is left and the lesson goes on; of three, two are
        // left and it is abandoned.
        const bool isOneLeft = DeskCards<EnemyCard>().size() <= 1;
        co_await (isOneLeft ? AskToAttackWithHands() : Abandon("a desk with only two enemies"));
    } else if (_state == State::AttackWithWeapon && !_weaponCard) {
        // Reached only while the first enemy still stands, because the branch above is tested
        // first. A weapon that breaks on the final blow therefore does no harm to the lesson.
        co_await Abandon("a weapon that lasts until the first enemy falls");
    } else if (_state == State::AttackWithHands && DeskCards<EnemyCard>().empty()) {
        co_await Finish();
    }
}

Task<> Tutorial02_AdventureScenario::PreCardsInteraction()
{
    // The guide is asked first, so the hint comes down in every state. With the operands swapped
    // it would come down only in OpenEnemies.
    if (_guide.TakeDownIfFollowed() && _state == State::OpenEnemies) {
        PlayEffect(_config.EnemiesAppearsHitClip);
        _cameraEffectsService.PlayIntoxicationHit(SHOCK_DURATION, true);
    }
    return CompletedTask();
}

Task<> Tutorial02_AdventureScenario::DeckFinished()
{
    _guide.Dismiss();
    return CompletedTask();
}

Task<> Tutorial02_AdventureScenario::Begin()
{
    _weaponCard = Nth(DeskCards<WeaponCard>(), 0);
    // Two enemies are the least that will do, as later steps address them by the indices 0 and 1.
    if (!_weaponCard || DeskCards<EnemyCard>().size() < 2) {
        return Abandon("a weapon or two enemies");
    }
    if (Field().Hand->Container().IsFull()) { // As a saved run may have it.
        // Finish and not Abandon: the deck lacks nothing, so nothing is reported.
        return Finish();
    }

    // Everything goes off before the two cards come on. The enemies stay off until their own
    // steps.
    Field().SetActiveCollidersForAllCards(false);
    Hero().SetActiveCollider(true);
    _weaponCard->SetActiveCollider(true);
    _guide.AskForTap(_config.Hint_OpenCard, *_weaponCard);
    _state = State::OpenWeapon;
    return CompletedTask();
}

Task<> Tutorial02_AdventureScenario::AskToCollectWeapon()
{
    co_await Delay(STEP_PAUSE);
    _guide.AskForTap(_config.Hint_CollectCard, *_weaponCard);
    _state = State::CollectWeapon;
}

Task<> Tutorial02_AdventureScenario::AskToOpenEnemies()
{
    co_await Delay(STEP_PAUSE);
    // Taken once and kept, so index 0 still means the first enemy after it has fallen. A fresh
    // list from the desk would move the second one up.
    _enemies = DeskCards<EnemyCard>();
    _weaponCard->SetActiveCollider(false);
    _enemies[0]->SetActiveCollider(true);
    _guide.AskForTap(_config.Hint_OpenCard, *_enemies[0]);
    _state = State::OpenEnemies;
}

Task<> Tutorial02_AdventureScenario::AskToAttackWithWeapon()
{
    co_await Delay(MEETING_PAUSE);
    co_await PlayDialogue(_config.EnemiesFirstMeetDialogue, {_enemies[0].Get(), _enemies[1].Get()});
    // With the hero off and the weapon on, the blow has to come from the weapon and not from her
    // paws.
    Hero().SetActiveCollider(false);
    _weaponCard->SetActiveCollider(true);
    _guide.AskForDrag(_config.Hint_WeaponAttack, *_weaponCard, *_enemies[0]);
    _state = State::AttackWithWeapon;
}

Task<> Tutorial02_AdventureScenario::AskToAttackWithHands()
{
    co_await PlayDialogue(_config.FirstDamageDialogue, {_enemies[1].Get(), &Hero()});
    // The second enemy was left off until now, so that the weapon could not be spent on it.
    _enemies[1]->SetActiveCollider(true);
    Hero().SetActiveCollider(true);
    co_await Delay(STEP_PAUSE);
    _guide.AskForTap(_config.Hint_HandAttack, *_enemies[1], &Hero());
    _state = State::AttackWithHands;
}

Task<> Tutorial02_AdventureScenario::Finish()
{
    co_await Delay(STEP_PAUSE);
    // Every way out of the lesson passes here, so no card stays locked by Begin.
    Field().SetActiveCollidersForAllCards(true);
    _state = State::End;
}

// Hands the field back to the player.
Task<> Tutorial02_AdventureScenario::Abandon(std::string_view lack)
{
    // The text is used before any wait, so the view need not outlive the call.
    ReportLack(lack);
    return Finish();
}

} // namespace Quillmoor
