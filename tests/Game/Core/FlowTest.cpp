// Which scene follows which, and when the run is saved.
#include "App/App.h"
#include "Engine/Assets/Content.h"
#include "Engine/Platform/VirtualPlatform.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/Save/SaveService.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Configs/PointConfigs.h"

#include <gmock/gmock.h>

using namespace Quillmoor;
using testing::HasSubstr;

namespace {

// Drives the whole application over a virtual platform and checks the active scene's name and the
// run stored under "slot_0". The tests trigger session events, step some frames so that the
// requested scene can load, and only then look at the result. The fields are built in the order
// declared: the app needs the platform, and the session is resolved from the app.
class FlowTest : public testing::Test {
protected:
    std::string SceneOnceLoaded()
    {
        for (int frame = 0; frame < 5; ++frame) {
            app.Step();
        }
        return app.GetWorld().ActiveScene().Name();
    }

    std::string SavedRun() { return platform.GetPreferences().GetString("slot_0"); }
    void ReachAPoint()
    {
        session.FinishMapState(&app.Resolve<Content>().Load<BaseLocationPointConfig>("points/edge/finale"));
    }

    VirtualPlatform platform;
    App app{platform};
    SessionService& session = app.Resolve<SessionService>();
};

TEST_F(FlowTest, TheRunIsSavedOnEveryWayToTheMapAndNeverOnTheWayOut)
{
    EXPECT_EQ(SceneOnceLoaded(), "Menu Scene");
    EXPECT_TRUE(platform.GetPreferences().HasKey("sett"));
    EXPECT_NE(platform.Cursor(), nullptr);

    app.Resolve<SaveService>().StartNewGame();
    // Read before any frame is stepped, so the new run has to be stored at once and not when the
    // map opens.
    EXPECT_THAT(SavedRun(), HasSubstr(R"("PointIndex":-1)"));
    EXPECT_EQ(SceneOnceLoaded(), "Map Scene");

    ReachAPoint();
    EXPECT_EQ(SceneOnceLoaded(), "Dungeon");
    app.Resolve<Wallet>().SetAmount(77);
    session.FinishAdventureStateFailed();
    EXPECT_THAT(SavedRun(), HasSubstr(R"("Money":77)"));
    EXPECT_EQ(SceneOnceLoaded(), "Map Scene");

    ReachAPoint();
    EXPECT_EQ(SceneOnceLoaded(), "Dungeon");
    // This 5 is a decoy: leaving for the menu must not store it, so continuing brings back the 77
    // saved at the failure.
    app.Resolve<Wallet>().SetAmount(5);
    session.FinishSession();
    EXPECT_EQ(SceneOnceLoaded(), "Menu Scene");
    app.Resolve<SaveService>().ContinueGame();
    EXPECT_EQ(app.Resolve<Wallet>().Gold().Value(), 77);
}

TEST_F(FlowTest, EventsAreNotHeardWhileASceneLoads)
{
    SceneOnceLoaded();
    session.FinishSession();
    app.Resolve<SaveService>().StartNewGame();
    // No frame is stepped since the new game was started, so the map has not loaded yet. If the
    // point were heard, the scene would end up as "Dungeon", as it does in the test above.
    ReachAPoint();
    EXPECT_EQ(SceneOnceLoaded(), "Map Scene");
}

} // namespace
