// The languages scene: the overlay's keys and timer, and the deck counter.
#include "Engine/Core/Time.h"
#include "Engine/Localization/Localization.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"
#include "Game/Core/SessionService.h"
#include "Game/Developer/LocalizationController.h"
#include "Game/Developer/TESTNavigationUI.h"
#include "Game/Map/Configs/PointConfigs.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Runs the languages scene on a device whose system language is German, with key presses sent
// through the virtual keyboard. Time passes only when a test steps frames, so the automatic change
// of language can be checked just before and just after it is due. The last test leaves the scene
// and goes through the session's own states to see where the deck counter appears.
class LanguagesTest : public testing::Test {
protected:
    LanguagesTest()
    {
        // The load is started and not waited for. The key press on the next line therefore comes
        // before the scene is up, and the language must still be German afterwards.
        world.LoadScene("languages").Forget();
        Press('e'); // Too early to count.
        Pass(0.5f);
    }

    void Pass(float seconds)
    {
        // Counts 60 frames to the second, so 1.9 seconds are 114 frames. Rounding keeps a product
        // that falls just short of a whole number from losing a frame.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            app.Step();
        }
    }

    void Press(char key)
    {
        platform.GetKeyboard().Press(key);
        app.Step();
    }

    bool IsHelpDrawn()
    {
        const auto isGreen = [](Pixel pixel) { return pixel.g > 230 && pixel.r < 30 && pixel.b < 30; };
        // One strongly green pixel is enough, so blended edges of the letters don't matter.
        return std::ranges::any_of(app.Screenshot().pixels, isGreen);
    }

    const std::string& Help() const { return world.FindComponent<LocalizationController>()->LabelText(); }
    std::string Language() const { return localization.SelectedLocale().code; }

    void Enter(const std::string& point)
    {
        session.FinishMapState(&world.GetContent().Load<BaseLocationPointConfig>(point));
        Pass(0.1f);
    }

    VirtualPlatform platform{{.language = "de"}};
    App app{platform};
    World& world = app.GetWorld();
    Localization& localization = app.Resolve<Localization>();
    SessionService& session = app.Resolve<SessionService>();
};

TEST_F(LanguagesTest, TheKeysWrapAroundTheLanguagesAndHideTheLabel)
{
    EXPECT_EQ(world.ActiveScene().Name(), "Menu Scene");
    EXPECT_EQ(Help(), "[R hide/show] [Q previous] [W play] [E next] - Deutsch");

    std::string seen;
    for (const char key : std::string_view("qqqeee")) {
        Press(key);
        seen += Language() + " ";
    }
    // Three steps back from "de" and three forward lead to "de" again, through the same languages
    // in reverse.
    EXPECT_EQ(seen, "en ru es ru en de ");

    EXPECT_TRUE(IsHelpDrawn());
    Press('r');
    EXPECT_FALSE(IsHelpDrawn());
}

TEST_F(LanguagesTest, TheTimerRunsInAPauseAndStartsOverOnWAndOnAnyChangeOfLanguage)
{
    // Scaled time stands still from here on, so the timer can advance only by real time.
    Time::SetScale(0);
    Press('w');
    Pass(1.9f);
    EXPECT_EQ(Help(), "[R hide/show] [Q previous] [W stop] [E next] - Deutsch");
    // The change is due after two seconds: 1.9 is too early, and another 0.2 takes it past the
    // mark.
    Pass(0.2f);
    EXPECT_EQ(Language(), "es");

    // One second is already on the timer when W stops it. Had that second been kept, the 1.9 after
    // the restart would have been enough to leave "es".
    Pass(1);
    Press('w');
    Pass(3);
    Press('w');
    Pass(1.9f);
    EXPECT_EQ(Language(), "es");

    localization.SetSelectedLocale(*localization.FindLocale("en"));
    // The timer had run for 1.9 seconds when the language was set from outside. Without a fresh
    // start it would move on within the next 0.1.
    Pass(1.9f);
    EXPECT_EQ(Language(), "en");
    Pass(0.2f);
    EXPECT_EQ(Language(), "de");
}

TEST_F(LanguagesTest, TheDeckCounterFollowsEachStageAndStaysOutOfShops)
{
    const auto counter = [this] {
        const TESTNavigationUI* found = world.FindComponent<TESTNavigationUI>();
        return found ? found->Object().GetComponentInChildren<Text>()->GetText() : "none";
    };
    // The menu gets its frames before the new game starts, because session events are not heard
    // while a scene loads.
    const auto startOver = [this] {
        session.FinishSession();
        Pass(0.1f);
        session.StartNewGame();
        Pass(0.1f);
    };

    startOver();
    EXPECT_EQ(counter(), "none");
    Enter("points/brambles/shop");
    EXPECT_EQ(counter(), "none");

    startOver();
    Enter("points/brambles/finale");
    // Resolved only after entering the stage, since these services belong to the active scene.
    auto& navigation = world.ActiveScene().Services().Resolve<AdventureNavigationService>();
    const std::string decks = std::to_string(navigation.DecksCount());
    EXPECT_EQ(counter(), "Deck 1/" + decks);
    ASSERT_TRUE(navigation.TryIterateToNext());
    // No frame is stepped after the move to the next deck, so the counter has to change at once.
    EXPECT_EQ(counter(), "Deck 2/" + decks);
}

} // namespace
} // namespace Quillmoor
