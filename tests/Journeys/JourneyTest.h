// A fixture that plays the shipped game through the pointer, in a fresh user folder.
#pragma once

#include "Driver/Widgets.h"
#include "Players/CarefulStrategy.h"
#include "Players/Player.h"

#include <gtest/gtest.h>

namespace Quillmoor::Playtest {

class JourneyTest : public testing::Test {
protected:
    explicit JourneyTest(VirtualPlatformOptions device = {})
        : driver(std::move(device))
    {
    }

    // False if an hour of play does not get there.
    template <class Goal>
    [[nodiscard]] bool PlayUntil(IPlayer& player, Goal goal)
    {
        const double giveUp = driver.Seconds() + 3600;
        while (!goal() && driver.Seconds() < giveUp) {
            player.Act();
        }
        return goal();
    }

    // False if that widget does not come within reach, or does not lead there.
    [[nodiscard]] bool ClickThrough(std::string_view widget, Place place)
    {
        driver.Wait(1);
        const bool hasClicked = gestures.Click(widget);
        driver.Wait(0.5f);
        return hasClicked && driver.CurrentPlace() == place;
    }

    GameDriver driver;
    Gestures gestures{driver};
    Dice dice{1};
    PatientPlayer careful{driver, std::make_unique<CarefulStrategy>(dice)};
};

} // namespace Quillmoor::Playtest
