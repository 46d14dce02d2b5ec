// One stay in a stage or a shop. It follows the state machine, and reports each move as it really went.
#pragma once

#include "Driver/BoardReader.h"
#include "Game/Adventure/StateMachine/AdventureStateMachine.h"
#include "Game/Utils/CountdownTimer.h"

#include <functional>

namespace Engine {
class Pointer;
}

namespace Quillmoor {
class AdventureBootstrap;
class AdventureScenarioService;
class CardDragAndDropService;
class IAdventureScenario;
class InteractableRaycaster;
} // namespace Quillmoor

namespace Quillmoor::Playtest {

enum class Outcome { Continue, Passage, Dead };

struct MoveRecord {
    bool isScripted = false;
    int card = 0;
    std::optional<int> onto; // None for a cancelled move.
    Outcome outcome = Outcome::Continue;
    Board before;
    Board after;
};

class Visit {
public:
    Visit(AdventureBootstrap& bootstrap, std::function<void(const MoveRecord&)> onMove);

    // Whether a press on a card would begin a move.
    bool AwaitsMove() const;
    // Counts the decks dealt before this one.
    int Deck() const { return _deck; }
    const IAdventureScenario* Script() const;

    Board ReadBoard() { return _reader.Read(); }
    BaseCard* CardOf(int id) const { return _reader.CardOf(id); }

private:
    void OnStateEntered(AdventureState state);
    void BeginMove();
    void WatchDrag();
    std::optional<int> RefusedTarget(AdventureState refusedIn) const;
    void EndMove(AdventureState next);

    Ref<AdventureBootstrap> _bootstrap;
    const AdventureScenarioService& _scenarioService;
    const CardDragAndDropService& _dragAndDrop;
    const InteractableRaycaster& _raycaster;
    const Pointer& _pointer;
    BoardReader _reader;
    std::function<void(const MoveRecord&)> _onMove;
    Subscription _stateChanges;

    AdventureState _state = AdventureState::Init;
    int _deck = 0;
    MoveRecord _move;
    CountdownTimer _pressTimer;
    Subscription _drag;
    std::optional<int> _draggedOver;
};

} // namespace Quillmoor::Playtest
