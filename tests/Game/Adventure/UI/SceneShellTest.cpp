// The transition, the pause window and the gold label.
#include "Engine/Core/Time.h"
#include "Game/Adventure/UI/PauseUI.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Menu/FrontEndTest.h"

namespace Quillmoor {
namespace {

// Starts a new game through the menu, then adds the pause button and the gold label to the game's
// interface. The tests act by clicks, transitions or wallet changes, move time on with Pass, and
// read the circle's scale, the time scale, the label or the count of windows. The pointer to the
// interface is taken once, before any scene change that a test makes.
class SceneShellTest : public FrontEndTest {
protected:
    SceneShellTest()
    {
        ClickAndWait("NewGame");
        gameUI = &ui->Get<GameUI>("Interface");
        app->GetWorld().ActiveScene().Services().BindInstance<IGameUI>(*gameUI);
        gameUI->CreateWithInjection(LoadTemplate("templates/ui/pause_button"));
        gameUI->CreateWithInjection(LoadTemplate("templates/ui/gold_label"));
        Pass(0.1f);
    }

    // The circle's scale: 0 while the screen is clear.
    float Cover()
    {
        const SceneObject& circle = *app->Resolve<SceneTransitionUI>().Object().Find("Circle");
        return circle.IsActive() ? circle.LocalScale().x : 0;
    }

    template <class T>
    std::size_t Count() const
    {
        return ui->Find("Interface").GetComponentsInChildren<T>(true).size();
    }

    IGameUI* gameUI = nullptr;
};

TEST_F(SceneShellTest, ACoverHidesEveryCornerAndOutlastsItsScene)
{
    // A corner here is about 332 pixels from the centre and the top edge only 90, so a circle
    // sized by the height would leave the corners open.
    platform.GetScreen().Resize(640, 180);
    const Task<> covered = gameUI->PlayTransition(true);
    Pass(0.55f);
    EXPECT_FALSE(covered.IsDone());
    Pass(0.1f);
    EXPECT_TRUE(covered.IsDone());

    app->GetWorld().LoadScene("Map Scene").Forget();
    Pass(0.1f);
    EXPECT_EQ(app->Screenshot().At(0, 0), (Pixel{0x18, 0x2a, 0x2e, 255}));

    // The stored pointer belongs to the scene that was left, so the interface is looked up again.
    const Task<> revealed = ui->Get<GameUI>("Interface").PlayTransition(false);
    Pass(0.05f);
    EXPECT_EQ(Cover(), 1);
    Pass(0.6f);
    EXPECT_TRUE(revealed.IsDone());
    EXPECT_FALSE(app->Resolve<SceneTransitionUI>().Object().IsActive());
}

TEST_F(SceneShellTest, ANewTransitionEndsTheOneBeforeIt)
{
    const Task<> revealed = gameUI->PlayTransition(false);
    Pass(0.3f);
    // The reveal is cut off 0.3 s in. Its task must still complete, or whoever awaits it would
    // wait forever, and it must not reopen the new cover.
    gameUI->PlayTransition(true).Forget();
    Pass(1);
    EXPECT_TRUE(revealed.IsDone());
    EXPECT_EQ(Cover(), 1);
}

TEST_F(SceneShellTest, LeavingTheRunUnderACoverReachesAClearMenuAtFullSpeed)
{
    ClickAndWait("PauseButton");
    gameUI->PlayTransition(true).Forget();
    ui->Click("Exit");
    Pass(1);
    EXPECT_EQ(SceneName(), "Menu Scene");
    EXPECT_EQ(Cover(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneShellTest, ThePauseWindowIsModalAndReusesItsSettingsScreen)
{
    ClickAndWait("PauseButton");
    ClickAndWait("PauseButton");
    EXPECT_EQ(Count<PauseWindowUI>(), 1u);

    // The second visit would add a second settings screen if the first were not kept.
    for (int visit = 0; visit < 2; ++visit) {
        ClickAndWait("Settings");
        EXPECT_FALSE(ui->Get<Button>("Resume").IsInteractive());
        ui->Click("Apply");
        EXPECT_TRUE(ui->Get<Button>("Resume").IsInteractive());
        Pass(0.5f);
    }
    EXPECT_EQ(Count<SettingsScreenUI>(), 1u);
    EXPECT_EQ(Time::Scale(), 0);

    ui->Click("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    // The counts are unsigned, so a sum of 0 means that both are 0.
    EXPECT_EQ(Count<PauseWindowUI>() + Count<SettingsScreenUI>(), 0u);
    EXPECT_TRUE(app->Resolve<WebService>().IsGameplayStarted());
}

TEST_F(SceneShellTest, GoldPunchesOnlyOnAChangeAndComesToRest)
{
    const Text& amount = ui->Get<Text>("Amount");
    auto& wallet = app->Resolve<Wallet>();
    EXPECT_EQ(amount.GetText(), std::to_string(wallet.Gold().Value()));
    EXPECT_EQ(amount.Object().LocalScale(), Vec3(1));

    // The second change comes 0.15 s after the first, while the label is still enlarged, so
    // leftover scale would show in the final check.
    for (const int gold : {116, 117}) {
        wallet.SetAmount(gold);
        Pass(0.15f);
        EXPECT_GT(amount.Object().LocalScale().x, 1.1f);
    }
    Pass(1);
    EXPECT_EQ(amount.GetText(), "117");
    EXPECT_VECTOR_NEAR(amount.Object().LocalScale(), Vec3(1));
}

} // namespace
} // namespace Quillmoor
