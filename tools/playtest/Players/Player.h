// The players: whoever moves the pointer.
#pragma once

#include "Driver/Gestures.h"
#include "Players/Strategy.h"

namespace Quillmoor::Playtest {

class IPlayer {
public:
    virtual ~IPlayer() = default;

    // Does one thing, or waits a moment. Either way some frames pass.
    virtual void Act() = 0;
};

// Reads every line, closes every window, waits for its turn, and leaves the decisions to a strategy.
class PatientPlayer final : public IPlayer {
public:
    PatientPlayer(GameDriver& driver, std::unique_ptr<IStrategy> strategy);

    void Act() override;

private:
    bool TryToAct();
    bool AnswerInterface();
    bool ChoosePoint();
    bool MakeMove();
    MapSight LookAtMap() const;
    void WaitForSpentCard(int id);

    GameDriver& _driver;
    Gestures _gestures;
    std::unique_ptr<IStrategy> _strategy;
};

} // namespace Quillmoor::Playtest
