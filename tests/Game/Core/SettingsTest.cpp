// The settings at start-up: their stored form, their validation and their defaults.
#include "App/App.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/VirtualPlatform.h"
#include "Game/Audio/Sounds.h"
#include "Game/Core/Settings/SettingsSaverLoader.h"

#include <gmock/gmock.h>

using namespace Quillmoor;

namespace {

// Loads settings text through a complete application and compares three things: the text written
// back, what the virtual platform was asked for, and the current settings. Loading also writes, so
// the text found in the store afterwards shows how the input was understood. This constant is the
// reference record, chosen to differ from the defaults in each value. The tests use it whole, with
// one part replaced, or as the expected result of reading older keys.
const std::string STORED = R"({"<Width>k__BackingField":1600,"<Height>k__BackingField":900,)"
                           R"("<DisplayMode>k__BackingField":1,"<MaxFPS>k__BackingField":30,)"
                           R"("<VSync>k__BackingField":false,"<SoundVolume>k__BackingField":1.0,)"
                           R"("<MusicVolume>k__BackingField":0.0,"<DialoguesVolume>k__BackingField":0.5,)"
                           R"("<NarratorVolume>k__BackingField":0.25,"<Lang>k__BackingField":"de"})";

// Replaces the first match only, so the part has to be specific: Field":1, with its comma passes
// over the width 1600 and hits the display mode. A part that isn't in STORED makes replace throw.
std::string StoredWith(const std::string& part, const std::string& replacement)
{
    return std::string(STORED).replace(STORED.find(part), part.size(), replacement);
}

struct Device {
    explicit Device(VirtualPlatformOptions options = {})
        : platform(std::move(options))
    {
    }

    // What the store holds after loading the text.
    std::string Load(const std::string& text)
    {
        // Overwrites what is stored before loading, so one device can take several texts in a row,
        // with the settings applied earlier still in force.
        platform.GetPreferences().SetString("sett", text);
        app.Resolve<SettingsSaverLoader>().Load();
        return platform.GetPreferences().GetString("sett");
    }

    // The platform comes before the app, which is built on it, and the app before the settings
    // resolved from it.
    VirtualPlatform platform;
    App app{platform};
    SettingsService& settings = app.Resolve<SettingsService>();
};

TEST(SettingsTest, StoredSettingsAreAppliedAndWrittenBackAsTheyWere)
{
    Device device;
    EXPECT_EQ(device.Load(STORED), STORED);
    EXPECT_EQ(device.platform.RequestedResolution().width, 1600);
    EXPECT_EQ(device.platform.RequestedMode(), DisplayMode::FullScreenWindow);
    EXPECT_EQ(device.platform.TargetFrameRate(), 30);
    // VSync is stored as a bool but reaches the platform as a count, with false giving 0.
    EXPECT_EQ(device.platform.VSyncCount(), 0);
    EXPECT_EQ(Audio().NarratorVolume(), 0.25f);
    EXPECT_EQ(Localization::Current().SelectedLocale().code, "de");
}

TEST(SettingsTest, WithNothingStoredTheDefaultsAreWrittenKeyByKeyInTheirShortestDigits)
{
    EXPECT_EQ(Device().Load(""), R"({"<Width>k__BackingField":1920,"<Height>k__BackingField":1080,)"
                                 R"("<DisplayMode>k__BackingField":3,"<MaxFPS>k__BackingField":60,)"
                                 R"("<VSync>k__BackingField":true,"<SoundVolume>k__BackingField":0.8,)"
                                 R"("<MusicVolume>k__BackingField":0.7,"<DialoguesVolume>k__BackingField":0.8,)"
                                 R"("<NarratorVolume>k__BackingField":1.0,"<Lang>k__BackingField":"en"})");

    Device device;
    device.Load(STORED);
    // These floats have no exact decimal form. Each must be written with the fewest digits that
    // read back as the same float: 0.1 and not 0.10000000149, and 0.33333334 for a third.
    device.settings.UpdateAudio(0.1f, 1.0f / 3, 0.27155545f, 0);
    device.app.Resolve<SettingsSaverLoader>().Save();
    EXPECT_THAT(device.platform.GetPreferences().GetString("sett"),
                testing::HasSubstr(R"("<SoundVolume>k__BackingField":0.1,"<MusicVolume>k__BackingField":0.33333334,)"
                                   R"("<DialoguesVolume>k__BackingField":0.27155545,)"));
    EXPECT_EQ(device.Load(device.platform.GetPreferences().GetString("sett")),
              device.platform.GetPreferences().GetString("sett"));
    // An exact comparison is meant here, since the digits written must bring back the very same
    // float.
    EXPECT_EQ(device.settings.CurrentData().MusicVolume, 1.0f / 3);
}

TEST(SettingsTest, OlderKeysAreReadAndVolumesClamped)
{
    // The sound volume 1.5 comes out as 1.0 and the music volume -0.2 as 0.0. VSync has no key in
    // this text and becomes false, not the true of the defaults.
    EXPECT_EQ(Device().Load(R"({"Width":1600,"Height":900,"DisplayMode":1,"MaxFPS":30,"Sounds":1.5,"Music":-0.2,)"
                            R"("Dialogues":0.5,"Narrator":0.25,"Lang":"de","Unknown":1})"),
              STORED);
}

TEST(SettingsTest, OneBadValueBringsBackAllTheDefaultsInTheSystemsLanguage)
{
    Device device({.language = "ru"});
    // Apart from the texts that hold no settings at all, each record has one bad value: a width
    // that isn't offered, an unknown mode, frame rate or language, or a number where a bool
    // belongs.
    const std::string records[] = {"",
                                   "{",
                                   "[]",
                                   StoredWith("1600", "1601"),
                                   StoredWith(R"(Field":1,)", R"(Field":9,)"),
                                   StoredWith("30", "31"),
                                   StoredWith(R"("de")", R"("xx")"),
                                   StoredWith("false", "0")};
    for (const std::string& record : records) {
        // Loaded again before each record, so the defaults have to replace settings that are in
        // force, and the stored "de" has to give way to the system's "ru".
        device.Load(STORED);
        EXPECT_THAT(device.Load(record), testing::EndsWith(R"("<Lang>k__BackingField":"ru"})")) << record;
        EXPECT_EQ(device.settings.CurrentData(), device.settings.GetDefaultData()) << record;
    }
}

TEST(SettingsTest, AScreenWithNoOfferedSizeKeepsTheOtherSettings)
{
    Device phone({.isPhone = true, .resolutions = {{2340, 1080, 60}}});
    // 1600x900 is not a size of this screen, yet the record stays as it was. Only the request to
    // the platform falls back to 2340x1080.
    EXPECT_EQ(phone.Load(STORED), STORED);
    EXPECT_EQ(phone.platform.RequestedResolution().width, 2340);
    EXPECT_EQ(phone.platform.QualityLevel(), 0);
}

TEST(SettingsTest, WideSizesAreOfferedOnceAndTheNearestToNativeIsTheDefault)
{
    const Device device(
        {.resolutions = {{1024, 768, 60}, {1920, 1200, 60}, {1920, 1200, 144}, {2560, 1440, 60}, {2560, 1920, 60}}});
    // The 4:3 sizes 1024x768 and 2560x1920 are left out, and 1920x1200 is listed once although it
    // comes with two refresh rates.
    EXPECT_THAT(device.settings.GetResolutionsContainer().GetStringOptions(),
                testing::ElementsAre("1920x1200", "2560x1440"));
    EXPECT_EQ(device.settings.GetStartupResolution(), (Resolution{2560, 1440, 60}));
}

} // namespace
