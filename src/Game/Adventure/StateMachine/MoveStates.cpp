// Selecting, pressing, dragging and applying a card.
#include "Game/Adventure/StateMachine/MoveStates.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"
#include "Game/Adventure/Resolver/ResolveResult.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardsFailResolveMessageService.h"
#include "Game/Adventure/Services/CardsHighlightService.h"
#include "Game/Audio/SoundLibraries.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Core/Services/DeviceSettingsService.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Hints/PopupHintsService.h"
#include "Game/Input/InputService.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Game/Scenario/AdventureScenarioService.h"

namespace Quillmoor {

namespace {

// Carries one move from picking a card to applying it. Selection waits for a press on a card, and
// Preparation then tells a tap from a drag: a quick release can go straight to Applying, while a
// long hold or a long enough movement of a movable card leads to Moving. Moving drags the card,
// tracks a partner under the pointer and lets the release decide. Refused and cancelled moves go
// to EndMove without Applying. The selected and second cards pass from state to state through
// CardDragAndDropService.
constexpr float TAP_SLACK = 0.05f; // Of the screen's height.
constexpr float PRESS_DURATION = 0.15f;

constexpr float DRAG_SMOOTH_TIME = 0.03f;
constexpr float TILT_RATE = 15;
// A held card whose squared speed is below this counts as resting.
constexpr float RESTING_SPEED_SQUARED = 0.1f;

// A dragged card leans into its motion.
Quat TiltFor(Vec3 velocity)
{
    // The lean grows with speed up to its full angle and stays there. Along x, a speed of 5 gives
    // 30 * 5 / 10 = 15 degrees, and 40 is clamped to 30.
    const auto lean = [](float speed, float fullSpeed, float fullAngle) {
        return fullAngle * std::clamp(speed / fullSpeed, -1.0f, 1.0f);
    };
    return Euler(lean(velocity.z, 20, 15), lean(velocity.x, 10, 30), 0);
}

// The rule moves the card from here on. One that is not held may stay on the desk, so it is settled in its slot.
void EndPressAnimation(BaseCard& card)
{
    if (card.IsMovable()) {
        card.MarkDraggable();
    } else {
        card.CompleteOverviewableAnimation();
    }
}

} // namespace

AdventureSelectionState::AdventureSelectionState(IAdventureTransitor& stateMachine,
                                                 CardDragAndDropService& cardDragAndDropService,
                                                 InteractableRaycaster& raycaster, IInputService& inputService,
                                                 PopupHintsService& popupHintsService,
                                                 AdventureScenarioService& scenarioService,
                                                 DeviceSettingsService& deviceSettingsService)
    : _stateMachine(stateMachine)
    , _cardDragAndDropService(cardDragAndDropService)
    , _raycaster(raycaster)
    , _inputService(inputService)
    , _popupHintsService(popupHintsService)
    , _scenarioService(scenarioService)
    , _deviceSettingsService(deviceSettingsService)
{
}

Task<> AdventureSelectionState::Run()
{
    // Input is subscribed to only after the scenario has finished, so a press made meanwhile does
    // not start a move here.
    co_await _scenarioService.PlayerTurnStarted();

    // Selection follows the pointer only on a desktop; elsewhere the raycast in OnPress does the
    // whole job.
    if (_deviceSettingsService.IsDesktop()) {
        _popupHintsService.Enable();
        _compositeDisposable.Add(EveryUpdate().Subscribe([this] { SelectUnderPointer(); }));
    }
    _compositeDisposable.Add(_inputService.MainDown().Subscribe([this] { OnPress(); }));
}

void AdventureSelectionState::SelectUnderPointer()
{
    Vec3 hitPoint{0};
    BaseCard* card = _raycaster.RaycastInteractable<BaseCard>(_inputService.PointerPosition(), hitPoint);
    // A miss is passed on as well as a hit, and OnPress reads the outcome back from the service.
    _cardDragAndDropService.SelectCard(card, hitPoint);
}

void AdventureSelectionState::OnPress()
{
    // Selects again at the moment of the press, because the pointer may have moved since the last
    // update, and without a desktop pointer nothing has been selected yet.
    SelectUnderPointer();
    if (_cardDragAndDropService.SelectedCard()) {
        _popupHintsService.Disable();
        _stateMachine.TransitTo(AdventureState::Preparation);
    }
}

AdventurePreparationState::AdventurePreparationState(
    IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService, InteractableRaycaster& raycaster,
    IInputService& inputService, IInteractablePairsResolverService& resolver, CardsHighlightService& cardHighlight,
    CardsFailResolveMessageService& resolveMessageService, PopupHintsService& popupHintsService,
    DeviceSettingsService& deviceSettingsService, const Screen& screen)
    : _stateMachine(stateMachine)
    , _cardDragAndDropService(cardDragAndDropService)
    , _raycaster(raycaster)
    , _inputService(inputService)
    , _resolver(resolver)
    , _cardHighlight(cardHighlight)
    , _resolveMessageService(resolveMessageService)
    , _popupHintsService(popupHintsService)
    , _deviceSettingsService(deviceSettingsService)
    , ScreenDelta(TAP_SLACK * screen.Size().y)
{
}

void AdventurePreparationState::Enter()
{
    if (!_deviceSettingsService.IsDesktop()) {
        _popupHintsService.EnableForMobile();
    }

    // Selection comes here only with a card selected, which is why there is no null check.
    BaseCard& card = *_cardDragAndDropService.SelectedCard();
    if (card.IsOverviewable()) {
        card.ChangeOverviewableAnimation(CreatePressSequence(card));
    }
    // One timer serves two questions: when a hold becomes a drag, and whether a release came soon
    // enough for a tap.
    _useCardTimer.Start();
    if (_cardDragAndDropService.IsCardMovable(&card)) {
        _cardHighlight.HighlightAllInteractableWith(card);
        card.MarkMovable();
        card.SetOnTopRender(true);
        WatchForDrag(_inputService.PointerPosition());
    }
    // The release is watched for cards that cannot be dragged too, since tapping one is also a
    // move.
    _compositeDisposable.Add(_inputService.MainUp().Subscribe([this] { OnRelease(); }));
}

// A hand card rises to the pointer; any other sinks back into its slot.
Sequence AdventurePreparationState::CreatePressSequence(BaseCard& card) const
{
    const Sequence press = Sequence::Create(card);
    press.Group(Tweens::Scale(card, 1.0f, {PRESS_DURATION}));
    press.Group(Tweens::Rotation(card, card.FaceRotation(), {PRESS_DURATION}));
    if (!_cardDragAndDropService.IsCardMovable(&card)) {
        return press.Group(
            Tweens::Position(card, _cardDragAndDropService.FindCardWorldPoint(card).Position, {PRESS_DURATION}));
    }

    PlayEffect(BasicCardSounds().GetRandomCardHitSound());
    // Moving drags along the same plane, so the card keeps its height when that state takes over.
    const Vec3 underPointer = _raycaster.RaycastPlane(_inputService.PointerPosition(), PLANE_HEIGHT);
    // The rise lasts as long as a hold takes to become a drag, so a card held still arrives about
    // when Moving begins.
    return press.Group(Tweens::Position(card, underPointer, {USAGE_DURATION}));
}

void AdventurePreparationState::WatchForDrag(Vec3 pressPosition)
{
    _compositeDisposable.Add(EveryUpdate().Subscribe([this, pressPosition] {
        // Either condition is enough, so a motionless hold starts a drag as well. ScreenDelta
        // scales with the screen: at a height of 1080 it is 0.05 * 1080 = 54.
        if (_useCardTimer.IsUnscalePassed(USAGE_DURATION) ||
            glm::distance(pressPosition, _inputService.PointerPosition()) > ScreenDelta) {
            _stateMachine.TransitTo(AdventureState::Moving);
        }
    }));
}

void AdventurePreparationState::OnRelease()
{
    _popupHintsService.Disable();
    _cardHighlight.UnhighlightAll();
    // A tap names no target, so the hero is put forward as the second card. This has to come
    // before the check, which reads both cards.
    _cardDragAndDropService.ChooseHeroCardAsSecond();

    const ResolveResult result =
        _resolver.CheckInteractionResult(_cardDragAndDropService.SelectedCard(), _cardDragAndDropService.SecondCard());
    // The time is tested again because a card that cannot be dragged has no watcher to end a long
    // press. Such a late release goes to EndMove even when the result is Ok.
    if (result == ResolveResult::Ok && !_useCardTimer.IsUnscalePassed(USAGE_DURATION)) {
        _stateMachine.TransitTo(AdventureState::Applying);
    } else {
        _resolveMessageService.TryShowMessage(result);
        _stateMachine.TransitTo(AdventureState::EndMove);
    }
}

AdventureMovingState::AdventureMovingState(
    IAdventureTransitor& stateMachine, CardDragAndDropService& cardDragAndDropService, InteractableRaycaster& raycaster,
    IInputService& inputService, CardsHighlightService& cardHighlight, IInteractablePairsResolverService& resolver,
    CardsFailResolveMessageService& resolveMessageService, PopupHintsService& popupHintsService,
    DeviceSettingsService& deviceSettingsService)
    : _stateMachine(stateMachine)
    , _cardDragAndDropService(cardDragAndDropService)
    , _raycaster(raycaster)
    , _inputService(inputService)
    , _cardHighlight(cardHighlight)
    , _resolver(resolver)
    , _resolveMessageService(resolveMessageService)
    , _popupHintsService(popupHintsService)
    , _deviceSettingsService(deviceSettingsService)
{
}

void AdventureMovingState::Enter()
{
    _cardDragAndDropService.SelectedCard()->MarkDraggable();
    // The velocity lives in the lambda, hence mutable: SmoothDamp needs last frame's value back,
    // and each drag starts again from zero.
    _compositeDisposable.Add(EveryUpdate().Subscribe([this, cardMoveVelocity = Vec3(0)]() mutable {
        FollowPointer(cardMoveVelocity);
        ChoosePartner();
    }));
    _compositeDisposable.Add(_inputService.MainUp().Subscribe([this] { OnRelease(); }));
    _compositeDisposable.Add(_inputService.OptionalDown().Subscribe([this] { OnCancel(); }));
}

void AdventureMovingState::Exit()
{
    _popupHintsService.Disable();
    // Drops the update and input subscriptions. Left alive, they would go on dragging the card and
    // answering releases during later states.
    _compositeDisposable.Clear();
}

void AdventureMovingState::FollowPointer(Vec3& cardMoveVelocity)
{
    SceneObject& card = _cardDragAndDropService.SelectedCard()->Object();
    const Vec3 target = _raycaster.RaycastPlane(_inputService.PointerPosition(), PLANE_HEIGHT);
    // SmoothDamp also updates cardMoveVelocity, so the tilt and the hint check below use this
    // frame's speed and have to follow it.
    const Vec3 position = SmoothDamp(card.Position(), target, cardMoveVelocity, DRAG_SMOOTH_TIME, Time::Delta());
    // At 60 frames a second the card turns 15 / 60 = a quarter of the remaining way each frame.
    // The clamp keeps frames longer than 1/15 s from overshooting.
    const Quat rotation = Slerp(card.Rotation(), TiltFor(cardMoveVelocity), Clamp01(Time::Delta() * TILT_RATE));
    card.SetPositionAndRotation(position, rotation);

    // Both sides are squared, which saves a root; the threshold of 0.1 is a speed of about 0.32. A
    // resting card leaves the hint alone.
    if (!_deviceSettingsService.IsDesktop() && glm::dot(cardMoveVelocity, cardMoveVelocity) > RESTING_SPEED_SQUARED) {
        _popupHintsService.CancelHint();
    }
}

void AdventureMovingState::ChoosePartner()
{
    BaseCard* underPointer = _raycaster.RaycastInteractable<BaseCard>(_inputService.PointerPosition());
    BaseCard* partner = _cardDragAndDropService.SecondCard();
    // Highlights change only when the card under the pointer does. Two nulls also match, so moving
    // over empty table costs nothing more.
    if (underPointer == partner) {
        return;
    }

    if (partner && partner->CanInteractWithSelected()) {
        partner->Highligh(false);
    }
    // The old partner is dropped even when no new one follows, so a release away from it does not
    // apply the card to it.
    _cardDragAndDropService.UnsignSecondCard();
    if (underPointer && underPointer->CanInteractWithSelected()) {
        underPointer->Highligh(true);
        // Only a card that can interact becomes the partner; over any other, the second card stays
        // unassigned.
        _cardDragAndDropService.AssignSecondCard(underPointer);
    }
}

void AdventureMovingState::OnRelease()
{
    _cardHighlight.UnhighlightAll();
    // The resolver is asked even without a partner, and its result then picks the message for the
    // refusal.
    const ResolveResult result =
        _resolver.CheckInteractionResult(_cardDragAndDropService.SelectedCard(), _cardDragAndDropService.SecondCard());
    if (result == ResolveResult::Ok) {
        _stateMachine.TransitTo(AdventureState::Applying);
    } else {
        _resolveMessageService.TryShowMessage(result);
        _stateMachine.TransitTo(AdventureState::EndMove);
    }
}

void AdventureMovingState::OnCancel()
{
    // Cancelling asks the resolver nothing and shows no message; the move just ends unapplied.
    _cardHighlight.UnhighlightAll();
    _stateMachine.TransitTo(AdventureState::EndMove);
}

AdventureApplyingState::AdventureApplyingState(IAdventureTransitor& stateMachine,
                                               CardDragAndDropService& cardDragAndDropService,
                                               IInteractablePairsResolverService& resolver,
                                               AdventureScenarioService& scenarioService, MusicService& musicService,
                                               CardsFieldHolder& cardsFieldHolder)
    : _stateMachine(stateMachine)
    , _cardDragAndDropService(cardDragAndDropService)
    , _resolver(resolver)
    , _scenarioService(scenarioService)
    , _musicService(musicService)
    , _cardsFieldHolder(cardsFieldHolder)
{
}

Task<> AdventureApplyingState::Run()
{
    co_await _scenarioService.PreCardsInteraction();

    // A sprung trap may have left while the script spoke.
    if (BaseCard* card = _cardDragAndDropService.SelectedCard()) {
        EndPressAnimation(*card);
        // The second card is read here, after the scenario, just like the first.
        co_await _resolver.Resolve(card, _cardDragAndDropService.SecondCard());
    }
    // Comes after the resolve so that it sees the field as the move has left it. This and the
    // transition below also run when the card has gone, so the move still ends.
    _musicService.ObserveDangerState(_cardsFieldHolder.CurrentField());
    _stateMachine.TransitTo(AdventureState::EndMove);
}

} // namespace Quillmoor
