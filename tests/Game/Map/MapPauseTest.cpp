// Pausing and leaving the run at awkward moments on the map, in the whole application.
#include "App/App.h"
#include "Engine/Graphics/Camera.h"
#include "Game/Adventure/UI/PauseUI.h"
#include "Game/Core/Save/SaveService.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Services/MapService.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

class MapPauseTest : public testing::Test {
protected:
    static constexpr float STEP = 0.02f;
    static constexpr int LAST_POINT = 3;

    MapPauseTest() { Pass(0.1f); }

    void Pass(float seconds)
    {
        for (long frame = std::lround(seconds / STEP); frame > 0; --frame) {
            app.Step();
        }
    }

    // From the main menu to a point of the first chapter.
    void StartOn(int pointIndex)
    {
        app.Resolve<SaveService>().StartNewGame();
        navigator.MoveOnPoint(pointIndex);
        Pass(1);
    }

    void SetOffTo(int pointIndex)
    {
        const MapPoint& point = app.GetWorld().ActiveScene().Services().Resolve<MapService>().GetPoint(pointIndex);
        player.Click(Camera::Main().WorldToScreenPoint(point.RestingPosition()));
    }

    // The cover may be in the button's way.
    bool TryPause()
    {
        player.Click("PauseButton");
        return app.GetWorld().FindComponent<PauseWindowUI>() != nullptr;
    }

    // Pauses again and again, with two frames of play in between.
    void StutterUntil(const std::function<bool()>& hasArrived)
    {
        for (int round = 0; !hasArrived(); ++round) {
            ASSERT_LT(round, 100);
            if (TryPause()) {
                const MapData before = navigator.Data();
                Pass(0.8f);
                ASSERT_EQ(navigator.Data(), before) << "the run went on behind the window in round " << round;
                player.Click("PauseWindow/Resume");
                ASSERT_FALSE(app.GetWorld().FindComponent<PauseWindowUI>()) << "out of reach in round " << round;
            }
        }
    }

    const std::string& SceneName() { return app.GetWorld().ActiveScene().Name(); }
    std::string SavedRun() { return platform.GetPreferences().GetString("slot_0"); }

    VirtualPlatform platform{{.step = STEP}};
    App app{platform};
    Gestures player{platform, app};
    SessionNavigator& navigator = app.Resolve<SessionService>().SessionNavigator();
};

TEST_F(MapPauseTest, APauseHoldsTheWalkAndItsCoverAtAnyMoment)
{
    StartOn(1);
    SetOffTo(2);
    StutterUntil([&] { return SceneName() == "Dungeon"; });
}

TEST_F(MapPauseTest, APauseHoldsTheChapterTransitAtAnyMoment)
{
    StartOn(LAST_POINT);
    StutterUntil([&] { return navigator.LocationIndex() == 1; });
}

TEST_F(MapPauseTest, LeavingOnTheWaySavesNothingAndReachesAClearMenu)
{
    // Both walking and under the growing cover, on the way to a stage and to the next chapter.
    for (const auto& [point, seconds] : {std::pair(1, 0.5f), {1, 1.25f}, {LAST_POINT, 1}, {LAST_POINT, 1.65f}}) {
        SCOPED_TRACE(testing::Message() << "from point " << point << " after " << seconds);
        StartOn(point);
        const std::string saved = SavedRun();
        if (point != LAST_POINT) {
            SetOffTo(point + 1);
        }
        Pass(seconds);
        ASSERT_TRUE(TryPause());
        Pass(0.4f);
        player.Click("PauseWindow/Exit");
        Pass(3);
        ASSERT_EQ(SceneName(), "Menu Scene");
        EXPECT_EQ(SavedRun(), saved);
        EXPECT_FALSE(app.Resolve<SceneTransitionUI>().Object().IsActive());
    }
}

} // namespace
} // namespace Quillmoor
