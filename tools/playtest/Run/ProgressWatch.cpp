// Notices whether the game moves on.
#include "Run/ProgressWatch.h"

#include "Game/Scenario/DialogueScreenUI.h"

namespace Quillmoor::Playtest {

// Restarts the clock behind IsStuck whenever typing or the wait for a map point begins or ends,
// and on moves that matter.
void ProgressWatch::OnFrameEnded()
{
    const bool isTyping = _driver.Speech() && _driver.Speech()->IsPlaying();
    const bool awaitsPoint = _driver.AwaitsPoint();
    if (isTyping != _wasTyping || awaitsPoint != _awaitedPoint) {
        _lastProgress = _driver.Seconds();
    }
    _wasTyping = isTyping;
    _awaitedPoint = awaitsPoint;
}

void ProgressWatch::OnMove(const MoveRecord& move)
{
    // A move that leaves the board as it was and the stage going doesn't count.
    if (move.outcome != Outcome::Continue || move.after != move.before) {
        _lastProgress = _driver.Seconds();
    }
}

} // namespace Quillmoor::Playtest
