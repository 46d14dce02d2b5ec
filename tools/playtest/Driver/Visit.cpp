// Follows the stage's state machine from press to end of move.
#include "Driver/Visit.h"

#include "Engine/Injection/Container.h"
#include "Engine/Platform/Pointer.h"
#include "Engine/Scene/Scene.h"
#include "Game/Adventure/Core/AdventureBootstrap.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/StateMachine/MoveStates.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Game/Scenario/AdventureScenarioService.h"

namespace Quillmoor::Playtest {
namespace {

// Listens to the stage's state changes and builds one MoveRecord for each move. Preparation reads
// the board before the move and the chosen card, later states settle which card it was aimed at,
// and the state that follows EndMove gives the outcome and the board after it. The finished record
// then goes to the callback. One BoardReader serves the whole visit, so the ids in both boards and
// in the record agree.
template <class T>
T& ServiceOf(const Component& component)
{
    return component.Object().GetScene().Services().Resolve<T>();
}

} // namespace

Visit::Visit(AdventureBootstrap& bootstrap, std::function<void(const MoveRecord&)> onMove)
    : _bootstrap(bootstrap)
    , _scenarioService(ServiceOf<AdventureScenarioService>(bootstrap))
    , _dragAndDrop(ServiceOf<CardDragAndDropService>(bootstrap))
    , _raycaster(ServiceOf<InteractableRaycaster>(bootstrap))
    , _pointer(ServiceOf<Pointer>(bootstrap))
    , _reader(ServiceOf<CardsFieldHolder>(bootstrap), ServiceOf<Wallet>(bootstrap))
    , _onMove(std::move(onMove))
    , _stateChanges(bootstrap.StateEntered().Subscribe([this](AdventureState state) { OnStateEntered(state); },
                                                       bootstrap.Lifetime()))
{
}

bool Visit::AwaitsMove() const
{
    // The selection state alone is not enough: a pending scenario hook also holds the move back.
    return _state == AdventureState::Selection && !_scenarioService.IsHookPending();
}

const IAdventureScenario* Visit::Script() const
{
    return _scenarioService.Scenario();
}

void Visit::OnStateEntered(AdventureState state)
{
    // Both states are needed, since what EndMove means depends on where it came from, and the
    // outcome on where it leads.
    const AdventureState previous = std::exchange(_state, state);
    // Dropped at every change of state, so the drag is watched only during Moving.
    _drag.Dispose();
    if (state == AdventureState::Preparation) {
        BeginMove();
    } else if (state == AdventureState::Moving) {
        WatchDrag();
    } else if (state == AdventureState::Applying) {
        _move.onto = _reader.IdOf(*_dragAndDrop.SecondCard());
    } else if (state == AdventureState::EndMove && previous != AdventureState::Applying) {
        // Coming from Applying, the target is already recorded. From elsewhere the move was not
        // applied, and the target has to be worked out.
        _move.onto = RefusedTarget(previous);
    } else if (previous == AdventureState::EndMove) {
        EndMove(state);
    } else if (previous == AdventureState::Passage) {
        ++_deck;
    }
}

void Visit::BeginMove()
{
    // Assigning a whole new record also clears the target and outcome of the last move. The board
    // is read now, before the move can change it.
    _move = {.isScripted = Script() != nullptr, .before = _reader.Read()};
    _move.card = _reader.IdOf(*_dragAndDrop.SelectedCard());
    _pressTimer.Start();
    _draggedOver.reset();
}

// The game remembers only a card that would accept the drop. This looks when it does, and remembers any card.
void Visit::WatchDrag()
{
    _drag = EveryUpdate().Subscribe(
        [this] {
            BaseCard* card = _raycaster.RaycastInteractable<BaseCard>({_pointer.Position(), 0});
            // Overwritten on every update, so leaving a card for bare ground clears it again.
            _draggedOver = card ? std::optional(_reader.IdOf(*card)) : std::nullopt;
        },
        _bootstrap->Lifetime());
}

std::optional<int> Visit::RefusedTarget(AdventureState refusedIn) const
{
    if (refusedIn == AdventureState::Moving) {
        // Only a release counts as a drop: let go over card 5, it gives 5. A drag that ended while
        // the pointer had not gone up has no target.
        return _pointer.WentUp() ? _draggedOver : std::nullopt;
    }
    // Refused before any drag began: a short press was a tap, meant for the hero, while a longer
    // one was aimed at nothing.
    const bool wasTap = !_pressTimer.IsUnscalePassed(AdventurePreparationState::USAGE_DURATION);
    return wasTap ? std::optional(HERO_ID) : std::nullopt;
}

void Visit::EndMove(AdventureState next)
{
    _move.outcome = next == AdventureState::Passage      ? Outcome::Passage
                    : next == AdventureState::PlayerDead ? Outcome::Dead
                                                         : Outcome::Continue;
    _move.after = _reader.Read();
    _onMove(_move);
}

} // namespace Quillmoor::Playtest
