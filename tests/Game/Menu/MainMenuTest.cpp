// The title screen and its boxes.
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"
#include "Game/Core/ApplicationConfig.h"
#include "Game/Menu/FrontEndTest.h"
#include "Game/Menu/PrologueMessageBoxUI.h"

namespace Quillmoor {
namespace {

// Works the title screen through clicks on the whole application and checks what each leads to: a
// scene, a link, a log entry, a sound or an answer. State carries over a Restart only through the
// platform, which outlives the application, and that is how a test gets a menu with a stored run.
// Windows that the menu does not open itself are put under its interface root by Open. Clicks that
// start an animation or a change of scene need a wait before the next check.
class MainMenuTest : public FrontEndTest {
protected:
    void SaveARunAndRestart()
    {
        ClickAndWait("NewGame");
        Restart();
    }

    SceneObject& Open(const std::string& name)
    {
        SceneObject& window = LoadTemplate(name).Instantiate({.parent = &ui->Find("Interface")});
        window.SetActive(true);
        return window;
    }
};

TEST_F(MainMenuTest, ContinueIsOfferedOnlyOnceThereIsARun)
{
    EXPECT_FALSE(IsShown("Continue"));
    EXPECT_FALSE(IsShown("Quit"));
    EXPECT_EQ(ui->Get<Text>("Version").GetText(), "V " + platform.Version());
    ClickAndWait("NewGame");
    EXPECT_EQ(SceneName(), "Map Scene");

    Restart();
    ClickAndWait("Continue");
    EXPECT_EQ(SceneName(), "Map Scene");
}

TEST_F(MainMenuTest, OnlyTheFirstAnswerDecidesWhetherTheRunIsOverwritten)
{
    SaveARunAndRestart();
    // Cancel has to be tried first, as it leaves the menu in place for the second round. Ok ends
    // on the map, where there is no NewGame button to click.
    for (const auto& [first, second, scene] :
         {std::tuple{"Cancel", "Ok", "Menu Scene"}, {"Ok", "Cancel", "Map Scene"}}) {
        ui->Click("NewGame");
        // The panel has only begun to grow, which is why the answers wait half a second.
        EXPECT_LT(ui->Find("Confirmation/Panel").LocalScale().x, 0.1f);
        Pass(0.5f);
        // Drops the sound of the NewGame click. Counting also stops the sources, so the 1 below
        // can only come from the two answers.
        TakeClickSounds();
        ui->Click(first);
        ui->Click(second);
        EXPECT_EQ(TakeClickSounds(), 1);
        EXPECT_EQ(SceneName(), "Menu Scene");
        Pass(0.5f);
        EXPECT_EQ(SceneName(), scene);
    }
}

TEST_F(MainMenuTest, LinksOpenSilentlyAndOnlyTheStoreIsTracked)
{
    const ApplicationConfig& config = app->Resolve<ApplicationConfig>();
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"Wishlist", config.StoreUrl, true},
        {"Store", config.StoreUrl, true},
        {"Chat", config.ChatUrl, false},
        {"Social", config.SocialUrl, false},
    };
    for (const auto& [button, url, isTracked] : cases) {
        // A new capture for each button, or the entry logged for Wishlist would still be found
        // when Chat is checked.
        const Log::Capture log;
        ui->Click(button);
        EXPECT_EQ(platform.OpenedLinks().back(), url);
        EXPECT_EQ(log.Contains("Wishlist:MainMenu"), isTracked) << button;
    }
    // The loop looks only at the last link, so this total is what shows that no button opened two.
    EXPECT_EQ(platform.OpenedLinks().size(), 4u);
    EXPECT_EQ(TakeClickSounds(), 0);
}

TEST_F(MainMenuTest, AMessageBoxAnswersUntilItIsHidden)
{
    using enum PrologueMessageBoxUI::Result;
    const Ref<PrologueMessageBoxUI> box = Open("templates/ui/end_box").GetComponent<PrologueMessageBoxUI>();
    std::vector<PrologueMessageBoxUI::Result> results;
    box->Setup([&results](PrologueMessageBoxUI&, auto result) { results.push_back(result); });
    Pass(0.5f);
    for (const char* button : {"EndBox/Wishlist", "EndBox/Exit", "EndBox/Ok"}) {
        ui->Click(button);
    }

    // From here on the box takes no answers: the Ok below must not become a fourth result. The box
    // itself lives on while it fades, is still there after 0.4 s and is gone by 0.5 s, when the
    // reference turns false.
    const Task<> hidden = box->Hide();
    ui->Click("EndBox/Ok");
    Pass(0.4f);
    EXPECT_TRUE(box);
    Pass(0.1f);
    EXPECT_FALSE(box);
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_EQ(results, (std::vector{Wishlist, Exit, Ok}));
}

TEST_F(MainMenuTest, EveryTextFitsInEveryLanguage)
{
    SaveARunAndRestart();
    ClickAndWait("Settings");
    for (const char* name : {"pause_window", "end_box", "quit_box", "welcome_box"}) {
        Open(std::string("templates/ui/") + name);
    }
    // Opening the settings has hidden the main menu, and Quit is not shown on this platform, so
    // they are switched on by hand to have their texts measured too.
    for (const char* name : {"MainMenu", "Quit", "Confirmation"}) {
        ui->Find(name).SetActive(true);
    }

    Localization& localization = Localization::Current();
    for (const Locale& locale : localization.AvailableLocales()) {
        localization.SetSelectedLocale(locale);
        Pass(0.3f);
        for (Text* text : ui->Find("Interface").GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(text->Arranged().fits) << text->GetText();
        }
    }
}

} // namespace
} // namespace Quillmoor
