// The settings screen, worked through the pointer.
#include "Game/Menu/FrontEndTest.h"
#include "Game/Menu/SettingsScreenUI.h"

namespace Quillmoor {
namespace {

// Drives the settings screen by pointer and compares the service's current data with what the
// widgets show. ChangeEverything moves each setting off its default, so one comparison of the
// whole data covers all the rows. Leaving through Apply or through a Restart is what separates
// settings that are stored from those that are merely in effect. The phone variant runs on a
// platform with a single resolution and touch input.
class SettingsScreenTest : public FrontEndTest {
protected:
    using FrontEndTest::FrontEndTest;

    void SlideTo(const std::string& row, float value)
    {
        const Rect track = ui->AreaOf(row + "/Slider");
        // The drag starts at the middle of the track, wherever the handle is. On a track from 100
        // to 300, a value of 0.25 ends the drag at 150.
        ui->Drag(track.Center(), {Lerp(track.min.x, track.max.x, value), track.Center().y});
    }

    void ChangeEverything()
    {
        ui->Choose("Resolution/Dropdown", 1);
        // An entry's index is not the stored value: the third display mode is stored as 1,
        // borderless, while the second frame rate is stored as 30.
        ui->Choose("DisplayMode/Dropdown", 2);
        ui->Choose("MaxFps/Dropdown", 1);
        ui->Click("VSync/Toggle");
        SlideTo("Effects", 0.25f);
        SlideTo("Music", 0);
        SlideTo("Dialogues", 1);
        SlideTo("Narrator", 0.5f);
        ui->Choose("Language/Dropdown", 1);
    }

    const std::string& Shown(const std::string& row) const { return ui->Get<Text>(row + "/Value").GetText(); }
};

TEST_F(SettingsScreenTest, ChangesTakeEffectAtOnceAndLastOnlyWhenApplied)
{
    const SettingsData defaults = Settings();
    const SettingsData changed{1600, 900, 1, 30, false, 0.25f, 0, 1, 0.5f, "de"};
    ClickAndWait("Settings");
    EXPECT_FALSE(IsShown("MainMenu"));
    ChangeEverything();
    EXPECT_EQ(Settings(), changed);
    // Apply has not been clicked, so the new application starts from the defaults again.
    Restart();
    EXPECT_EQ(Settings(), defaults);

    ClickAndWait("Settings");
    ChangeEverything();
    ClickAndWait("Apply");
    EXPECT_FALSE(IsShown("SettingsScreen"));
    ClickAndWait("Settings");
    EXPECT_TRUE(IsShown("SettingsScreen"));
    Restart();
    EXPECT_EQ(Settings(), changed);
}

TEST_F(SettingsScreenTest, ALanguageRelabelsTheListsAndResetShowsTheDefaults)
{
    const SettingsData defaults = Settings();
    ClickAndWait("Settings");
    // Taken before the language changes, so that after the reset it proves the label has returned
    // to the first language as well as to the first mode.
    const std::string firstMode = Shown("DisplayMode");
    ChangeEverything();
    EXPECT_EQ(Shown("DisplayMode"), LocalizedString{"settings.borderless"}.Value());

    ui->Click("Reset");
    EXPECT_EQ(Settings(), defaults);
    EXPECT_EQ(Shown("DisplayMode"), firstMode);
    EXPECT_EQ(Shown("Language"), "English");
    EXPECT_EQ(ui->Get<Slider>("Music/Slider").Value(), defaults.MusicVolume);
    EXPECT_TRUE(IsShown("VSync/Tick"));
}

TEST_F(SettingsScreenTest, SlidersAreSilentAndOpeningClicksForEachListThatIsNotOnItsFirstEntry)
{
    auto& screen = ui->Get<SettingsScreenUI>("SettingsScreen");
    screen.Show(nullptr);
    // Every list still stands on its first entry, so opening makes no sound. Once the frame rate
    // is on its second entry, the same call clicks once.
    EXPECT_EQ(TakeClickSounds(), 0);
    Pass(0.5f);
    SlideTo("Music", 0.1f);
    EXPECT_EQ(TakeClickSounds(), 0);
    ui->Choose("MaxFps/Dropdown", 1);
    EXPECT_EQ(TakeClickSounds(), 1);

    screen.Hide();
    screen.Show(nullptr);
    EXPECT_EQ(TakeClickSounds(), 1);
    EXPECT_EQ(Settings().MaxFPS, 30);
}

TEST_F(SettingsScreenTest, ReopeningWhileItClosesLeavesItOpenAndWorking)
{
    ClickAndWait("Settings");
    ui->Click("Apply");
    Pass(0.2f);
    ui->Get<SettingsScreenUI>("SettingsScreen").Show(nullptr);
    Pass(0.3f);
    // Only 0.3 s after reopening the screen does not answer yet, so VSync keeps its default of
    // true. By 0.5 s the same click works.
    ui->Click("VSync/Toggle");
    EXPECT_TRUE(Settings().VSync);

    Pass(0.2f);
    ui->Click("VSync/Toggle");
    EXPECT_FALSE(Settings().VSync);
}

class PhoneSettingsScreenTest : public SettingsScreenTest {
protected:
    PhoneSettingsScreenTest()
        : SettingsScreenTest(
              {.width = 2340, .height = 1080, .isPhone = true, .step = STEP, .resolutions = {{2340, 1080, 60}}})
    {
        // The base constructor has already built the gestures, so the flag can be set here. A
        // Restart builds new ones, and a test that calls it would have to set the flag again.
        ui->isTouch = true;
    }
};

TEST_F(PhoneSettingsScreenTest, AScreenWithNoListedSizeShowsItsOwnAndKeepsIt)
{
    ClickAndWait("Settings");
    EXPECT_EQ(Shown("Resolution"), "2340x1080");
    // Picks the only entry there is, which must leave the size as it was.
    ui->Choose("Resolution/Dropdown", 0);
    ui->Choose("DisplayMode/Dropdown", 2);
    EXPECT_EQ(Shown("Resolution"), "2340x1080");
    EXPECT_EQ(std::tie(Settings().Width, Settings().Height, Settings().DisplayMode), std::tuple(2340, 1080, 1));
}

} // namespace
} // namespace Quillmoor
