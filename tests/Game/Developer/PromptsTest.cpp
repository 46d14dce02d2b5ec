// The prompts scene, worked through the pointer.
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Game/Audio/Sounds.h"
#include "Game/Developer/CampaignManager.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Clicks through the prompts scene as a player would and reads back texts, volumes and the log. A
// prompt takes time to open and to close, so the tests step frames between clicks and check what
// still counts in the middle of closing. The prompts are children of the "Campaign" object, whose
// child count tells how many exist.
class PromptsTest : public testing::Test {
protected:
    PromptsTest()
    {
        world.LoadScene("prompts").Forget();
        Pass(0.5f);
    }

    void Pass(float seconds)
    {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            app.Step();
        }
    }

    void Open(std::string_view button)
    {
        // The half second after the click lets the prompt open before its texts or buttons are
        // used.
        hand.Click(button);
        Pass(0.5f);
    }

    std::string TextOf(std::string_view path) const { return hand.Get<Text>(path).GetText(); }
    int Prompts() const { return hand.Find("Campaign").ChildCount(); }

    VirtualPlatform platform;
    App app{platform};
    World& world = app.GetWorld();
    Gestures hand{platform, app};
};

TEST_F(PromptsTest, TheStoryPromptStartsTheCampaignOnceHoweverOftenItIsAccepted)
{
    Open("Story");
    EXPECT_EQ(TextOf("Prompt/Title"), "Chapter 1 \n Act 1");
    EXPECT_EQ(TextOf("Prompt/Info"), "Even death is afraid  \n of what you hunt. \n \n Tred with care.");
    EXPECT_EQ(TextOf("Accept/Caption"), "Okay");

    const Log::Capture log;
    hand.Click("Accept");
    // The second click lands while the first is still being carried out and must not start the
    // campaign again.
    hand.Click("Accept");
    Pass(1.1f);
    EXPECT_TRUE(log.Lines().empty());
    Pass(1);
    // The campaign starts between about 1.1 and 2.1 seconds after the clicks, with the prompt
    // still present. It is gone 0.2 seconds later.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"<color=green> START CAMPAIGN </color>"});
    EXPECT_EQ(Prompts(), 1);
    Pass(0.2f);
    EXPECT_EQ(Prompts(), 0);
}

TEST_F(PromptsTest, TheCardPromptIsReusedEvenWhileItClosesAndMadeAnewAfterwards)
{
    std::string closed;
    // The callbacks append to a local string, so both the order and the number of calls can be
    // read from it.
    CampaignManager::Instance()->ShowInspectionPrompt([&closed] { closed += "first"; }, "", "");
    Pass(0.5f);
    Open("Accept");
    // The first prompt is still closing here. It has to be taken over with the new callback and
    // stay open, so after three seconds there is one prompt and only "first" has been reported.
    CampaignManager::Instance()->ShowInspectionPrompt([&closed] { closed += " second"; }, "", "");
    Pass(3);
    EXPECT_EQ(closed, "first");
    ASSERT_EQ(Prompts(), 1);

    hand.Click("Accept");
    Pass(3);
    EXPECT_EQ(closed, "first second");

    Open("Card");
    EXPECT_EQ(TextOf("Prompt/Title"), "Infor for \n Weapon");
    EXPECT_EQ(TextOf("Prompt/Info"), "Info using cards/thorn");
}

TEST_F(PromptsTest, TheSettingsPromptPausesAndSetsTheVolumesUntilItIsAccepted)
{
    // Set before opening, to show that the slider takes its value from the audio and not from the
    // scene.
    Audio().SetNarratorVolume(0.25f);
    Open("Settings");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(hand.Get<Slider>("Narrator/Slider").Value(), 0.25f);
    hand.Click("Rows/Music/Slider");
    // A click lands in the middle of the slider, which is about half the volume.
    EXPECT_NEAR(Audio().MusicVolume(), 0.5f, 0.01f);
    EXPECT_EQ(Audio().SFXVolume(), 1);

    hand.Click("Accept");
    EXPECT_EQ(Time::Scale(), 1);
    // The prompt is still on its way out, but its sliders no longer change the volumes.
    hand.Click("Sound/Slider");
    EXPECT_EQ(Audio().SFXVolume(), 1);
    EXPECT_FALSE(platform.GetPreferences().HasKey("sett"));
}

TEST_F(PromptsTest, OnlyTheFirstManagerIsTheInstanceAndOnlyWhileItLives)
{
    const Ref<SceneObject> second = world.ActiveScene().Root().CreateChild("Second");
    second->AddComponent<CampaignManagerChapter1>();
    Pass(0.1f);
    // The reference turns false once its object is destroyed: the second manager takes its whole
    // object with it.
    EXPECT_FALSE(second);
    EXPECT_EQ(CampaignManager::Instance(), &hand.Get<CampaignManager>("Campaign"));

    Open("Settings");
    // The settings prompt has stopped scaled time, so leaving has to work during a pause too.
    Open("Leave");
    EXPECT_EQ(world.ActiveScene().Name(), "Menu Scene");
    EXPECT_EQ(CampaignManager::Instance(), nullptr);
}

} // namespace
} // namespace Quillmoor
