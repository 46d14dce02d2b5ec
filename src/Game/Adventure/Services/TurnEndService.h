// What the rules have decided about the current move.
#pragma once

namespace Quillmoor {

class TurnEndService {
public:
    // The enemies strike and toxicity ticks.
    bool IsTurnFinished() const { return _isTurnFinished; }
    void MarkTurnFinished() { _isTurnFinished = true; }
    void UnmarkTurnFinished() { _isTurnFinished = false; }

    bool IsPassageToNextStage() const { return _isPassageToNextStage; }
    void MarkPassage() { _isPassageToNextStage = true; }
    void UnmarkPassage() { _isPassageToNextStage = false; }

private:
    bool _isTurnFinished = false;
    bool _isPassageToNextStage = false;
};

} // namespace Quillmoor
