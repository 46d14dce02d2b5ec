// The monkey gets up to each kind of mischief through the shipped screens, so that its batches try what they should.
#include "Game/Adventure/UI/PauseUI.h"
#include "Game/Menu/SettingsScreenUI.h"
#include "Journeys/JourneyTest.h"
#include "Players/Monkey.h"
#include "Run/ProgressWatch.h"

namespace Quillmoor::Playtest {
namespace {

template <class Screen>
bool IsShown(const World& world)
{
    const Screen* screen = world.FindComponent<Screen>();
    return screen && screen->Object().IsActive();
}

// Watched from the game's side: a widget that is renamed or covered would quietly spare the game a prank.
struct Mischief final : IObserver {
    explicit Mischief(const GameDriver& driver)
        : driver(driver)
    {
    }

    void OnFrameEnded() override
    {
        const World& world = driver.Game().GetWorld();
        const Place place = driver.CurrentPlace();
        const bool isInRun = place == Place::Map || place == Place::Stage;
        hasPaused |= isInRun && IsShown<PauseWindowUI>(world);
        hasOpenedSettingsInRun |= isInRun && IsShown<SettingsScreenUI>(world);
        hasLeftRun |= hasBeenInRun && place == Place::Menu;
        hasBeenInRun = isInRun || (hasBeenInRun && place != Place::Menu);
    }

    void OnPressing() override
    {
        hasPressedDuringSpeech |= driver.Speech() != nullptr;
        hasPressedDuringPlay |= driver.CurrentPlace() == Place::Stage && !driver.AwaitsMove();
    }

    bool HasSeenAll() const
    {
        return hasPaused && hasOpenedSettingsInRun && hasLeftRun && hasPressedDuringSpeech && hasPressedDuringPlay;
    }

    const GameDriver& driver;
    bool hasBeenInRun = false;
    bool hasPaused = false;
    bool hasOpenedSettingsInRun = false;
    bool hasLeftRun = false;
    bool hasPressedDuringSpeech = false;
    // While cards are dealt, move or speak, when a player could not make a move.
    bool hasPressedDuringPlay = false;
};

using MonkeyJourney = JourneyTest;

TEST_F(MonkeyJourney, PausesOpensTheSettingsLeavesAndPressesAtAnyMoment)
{
    ProgressWatch progress(driver);
    Mischief seen(driver);
    driver.AddObserver(progress);
    driver.AddObserver(seen);
    Monkey monkey(driver, dice, progress);
    ASSERT_TRUE(ClickThrough(Widgets::NEW_GAME, Place::Map));

    EXPECT_TRUE(PlayUntil(monkey, [&seen] { return seen.HasSeenAll(); }));
    EXPECT_TRUE(seen.hasPaused);
    EXPECT_TRUE(seen.hasOpenedSettingsInRun);
    EXPECT_TRUE(seen.hasLeftRun);
    EXPECT_TRUE(seen.hasPressedDuringSpeech);
    EXPECT_TRUE(seen.hasPressedDuringPlay);
}

} // namespace
} // namespace Quillmoor::Playtest
