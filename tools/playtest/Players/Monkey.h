// The player who does anything at any frame.
#pragma once

#include "Players/Dice.h"
#include "Players/Player.h"

namespace Quillmoor::Playtest {

class ProgressWatch;

// Between its fits it plays sensibly until the game has moved on. That takes it deep into the campaign, and shows up
// a game that a fit has frozen, which leaving the run would hide.
class Monkey final : public IPlayer {
public:
    Monkey(GameDriver& driver, Dice& dice, const ProgressWatch& progress);

    void Act() override;

private:
    void Misbehave();
    void Flick();
    void Pause();
    void Idle(int mostFrames) { _driver.Step(_dice.Between(1, mostFrames)); }
    // Mostly on something that can be pressed.
    Vec2 Somewhere();

    GameDriver& _driver;
    Dice& _dice;
    const ProgressWatch& _progress;
    Gestures _gestures;
    PatientPlayer _sober;
    int _pranksLeft = 0;
    double _soberUntil = 0;
};

} // namespace Quillmoor::Playtest
