// The map scene, played through the pointer: its paths, choosing a point, the walk and the way into the next chapter.
#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"
#include "Game/Core/Save/SaveData.h"
#include "Game/Core/Save/SaveStorage.h"
#include "Game/Map/World/MapPointsConnectionSpline.h"
#include "MapTest.h"

namespace Quillmoor {
namespace {

// Plays the map scene mostly through the pointer and reads the results from the scene, the session
// and the save. Two tests build a path on its own to check its dots and their glow. The others
// open a chapter at a given point, let time pass and follow the rings, the paths, the pawn and the
// camera. OpenFork waits until the points have dropped in, so tests that aim at resting points
// start from there.
class MapSceneTest : public MapTest {
protected:
    SceneObject& Ring(int pointIndex) { return *Map().GetPoint(pointIndex).Object().Find("Ring"); }
    SceneObject& Pawn() { return player.Find("Pawn"); }

    // Where the paths that glow lead.
    std::vector<int> GlowingPaths()
    {
        std::vector<int> destinations;
        // The glow objects themselves are read, so the result shows what is visible and keeps the
        // container's order.
        for (const MapPointsConnectionSpline* path : Map().Map()->PathsContainer->GetAllPaths()) {
            if (path->Object().Find("Glow")->IsActive()) {
                destinations.push_back(Map().GetPointIndex(path->DestinationPoint.Get()));
            }
        }
        return destinations;
    }

    // Leads to the points 0 and 1 from the entry, and has no script.
    void OpenFork()
    {
        Open(MARSH, ENTRY);
        Pass(DROP_IN);
    }
};

TEST_F(MapSceneTest, DotsKeepTheirDistanceFromBothEnds)
{
    auto& path =
        *Make("components: [MapPointsConnectionSpline: {splineElement: templates/map/dot, offset: 2, space: 3}]")
             .GetComponent<MapPointsConnectionSpline>();
    // Dots start at the offset of 2 and follow every 3. The one at 8 stays when 1.5 remain to the
    // end (9.5) and goes when only 1 remains (9). A path too short for its first dot has none.
    const std::pair<float, std::vector<float>> cases[] = {{9.5f, {2, 5, 8}}, {9, {2, 5}}, {2.5f, {}}, {0, {}}};
    for (const auto& [length, expected] : cases) {
        path.Build({1, 0, 0}, {1, 0, length}, nullptr, nullptr);
        // Building again must replace the dots, not add to them, and no step passes before they
        // are counted.
        path.Rebuild();
        ASSERT_EQ(path.Object().ChildCount(), std::ssize(expected)) << length;
        for (int i = 0; i < path.Object().ChildCount(); ++i) {
            EXPECT_VECTOR_NEAR(path.Object().Child(i).Position(), Vec3(1, 0, expected[std::size_t(i)]));
        }
    }
    // With no space between them the dots would never get any further along the path.
    EXPECT_RAISES(
        Make("components: [MapPointsConnectionSpline: {splineElement: templates/map/dot, offset: 1, space: 0}]"),
        "must be positive");
}

TEST_F(MapSceneTest, AGlowRunsAlongThePathDotByDotRestsAndRunsAgain)
{
    auto& path =
        *Make("components: [MapPointsConnectionSpline: {splineElement: templates/map/dot, offset: 2, space: 3}]")
             .GetComponent<MapPointsConnectionSpline>();
    path.Build({0, 0, 0}, {0, 0, 12.5f}, nullptr, nullptr);
    ASSERT_EQ(path.Object().ChildCount(), 4);
    path.Sethighlight(true);
    // Stops in the middle of the first wave. If it lived on, its glows would add peaks to those
    // recorded below.
    Pass(0.55f);
    path.Sethighlight(false);
    path.Sethighlight(true); // The wave starts over, and the first one is gone.

    // Each glow swells from 0.9 to 1.6 over 0.4 s and shrinks back as long, 0.1 s after the one before it. The wave
    // of four dots is over after 1.1 s and rests for 0.2 s.
    std::vector<std::vector<float>> scales(4);
    // The recording has to include the last dot's second peak at 2.0 s and end before the first
    // dot's third at 3.0 s, so that each dot has exactly two.
    for (int frame = 0; frame < 280; ++frame) {
        Step();
        for (int dot = 0; dot < 4; ++dot) {
            scales[std::size_t(dot)].push_back(path.Object().Child(dot).Find("Glow")->LocalScale().x);
        }
    }
    for (int dot = 0; dot < 4; ++dot) {
        const std::vector<float>& scale = scales[std::size_t(dot)];
        EXPECT_NEAR(*std::ranges::min_element(scale), 0.9f, 1e-4f);
        std::vector<float> peaks;
        for (std::size_t frame = 1; frame + 1 < scale.size(); ++frame) {
            // Equal neighbours are allowed on the left only, so a peak that spans two frames is
            // counted once, at the later one.
            if (scale[frame] >= scale[frame - 1] && scale[frame] > scale[frame + 1]) {
                EXPECT_NEAR(scale[frame], 1.6f, 1e-3f) << dot;
                // The first sample is taken after one step, hence the frame plus one.
                peaks.push_back(float(frame + 1) * STEP);
            }
        }
        ASSERT_EQ(peaks.size(), 2) << dot;
        for (std::size_t wave = 0; wave < 2; ++wave) {
            // Dot 2 in the second wave, for example, peaks at 0.4 + 0.2 + 1.3 = 1.9 s.
            EXPECT_NEAR(peaks[wave], 0.4f + 0.1f * float(dot) + 1.3f * float(wave), 1.5f * STEP)
                << "dot " << dot << ", wave " << wave;
        }
    }
}

TEST_F(MapSceneTest, PathsJoinTheEntryThePointsAndTheExit)
{
    Open(EDGE, 1);
    std::vector<std::pair<int, int>> ends;
    for (const MapPointsConnectionSpline* path : Map().Map()->PathsContainer->GetAllPaths()) {
        ends.emplace_back(Map().GetPointIndex(path->StartPoint.Get()),
                          Map().GetPointIndex(path->DestinationPoint.Get()));
    }
    // The index is -1 where a path's end has no point: {-1, 0} leads in from the entry and {3, -1}
    // out to the exit. The comparison also fixes the order of the paths.
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {-1, 0}, {3, -1}}));
    EXPECT_EQ(Map().GetPath(ENTRY, Map().GetPoint(1)), nullptr);
}

TEST_F(MapSceneTest, PointsDropInFromTheFarEndOnlyAtTheEntry)
{
    Open(MARSH, ENTRY);
    const SceneObject& nearest = Map().GetPoint(0).Object();
    const SceneObject& farthest = Map().GetPoint(Map().PointsCount() - 1).Object();
    Pass(1.5f);
    EXPECT_NEAR(farthest.Position().y, 0, 1e-4f);
    // The farthest point has landed while the nearest still waits at its starting height, shrunk
    // to nothing.
    EXPECT_EQ(nearest.Position().y, 3);
    EXPECT_EQ(nearest.LocalScale(), Vec3(0));
    Pass(DROP_IN);
    EXPECT_VECTOR_NEAR(nearest.Position(), Map().GetPoint(0).RestingPosition());
    EXPECT_EQ(nearest.LocalScale(), Vec3(1));

    // Opened on a point, the map skips the drop: the points have their full size at once.
    Open(MARSH, 1);
    EXPECT_EQ(Map().GetPoint(0).Object().LocalScale(), Vec3(1));
    EXPECT_VECTOR_NEAR(Pawn().Position(), Map().GetPoint(1).Object().Position());
}

TEST_F(MapSceneTest, TheHighlightFollowsThePointerAmongTheOfferedPoints)
{
    OpenFork();
    EXPECT_TRUE(Ring(0).IsActive() && Ring(1).IsActive() && !Ring(2).IsActive());
    // Taken before the pointer reaches a ring, because the pulse changes the scale and must return
    // to exactly this value.
    const Vec3 atRest = Ring(0).LocalScale();

    player.MoveTo(OnScreen(0));
    Pass(0.4f);
    EXPECT_GT(Ring(0).LocalScale().x, atRest.x * 1.15f) << "the pulse must not restart on every frame";
    EXPECT_EQ(GlowingPaths(), std::vector{0});

    player.MoveTo(OnScreen(1));
    Pass(0.1f);
    EXPECT_EQ(Ring(0).LocalScale(), atRest);
    EXPECT_EQ(GlowingPaths(), std::vector{1});

    // Point 2 is not offered from the entry, and the other spot hits no offered point. Both clicks
    // clear the highlight and choose nothing.
    for (const Vec2 elsewhere : {OnScreen(2), Vec2(640, 20)}) {
        player.Click(elsewhere);
        EXPECT_EQ(Ring(1).LocalScale(), atRest);
        EXPECT_TRUE(GlowingPaths().empty());
        EXPECT_EQ(State(), MapState::PathSelection);
    }
}

TEST_F(MapSceneTest, ATapWalksToThePointAndHandsItsRolledConfigurationToTheSession)
{
    OpenFork();
    int finished = 0;
    const Subscription counting = Session().StateFinished().Subscribe([&] { ++finished; });
    const Vec3 camera = Camera::Main().Object().Position();

    player.isTouch = true;
    player.Click(OnScreen(1));
    EXPECT_FALSE(Ring(0).IsActive() || Ring(1).IsActive());
    EXPECT_TRUE(GlowingPaths().empty());
    Pass(0.5f);
    // The pawn turns sideways towards point 1, while the figure keeps facing the way the camera
    // looks.
    EXPECT_GT((Pawn().Rotation() * FORWARD).x, 0.3f);
    EXPECT_VECTOR_NEAR(player.Find("Wren").Rotation() * FORWARD, Camera::Main().Object().Rotation() * FORWARD);
    // A click during the walk must not change its goal. The session still stands at the entry, as
    // it moves on only when the pawn arrives.
    player.Click(OnScreen(0));
    EXPECT_EQ(Position().PointIndex, ENTRY);

    Pass(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Position().PointIndex, 1);
    EXPECT_EQ(Position().PointPathIndex, 1);
    // The configuration handed over is the one at the rolled index, which is 1 here as checked
    // above.
    EXPECT_EQ(Session().CurrentPointConfig(), Map().GetPoint(1).Configs.at(1));
    EXPECT_VECTOR_NEAR(Pawn().Position(), Map().GetPoint(1).Object().Position());
    EXPECT_VECTOR_NEAR(Pawn().Rotation() * FORWARD, FORWARD);
    // The camera follows the pawn along z only, so the sideways part of the walk leaves it where
    // it was.
    EXPECT_LT(glm::distance(Camera::Main().Object().Position(), camera + FORWARD * Pawn().Position().z), 0.01f);
}

TEST_F(MapSceneTest, APointPressedInMidBounceIsReachedOnTheGround)
{
    Open(MARSH, ENTRY);
    const SceneObject& point = Map().GetPoint(0).Object();
    // Waits until the point is nearly full size, and the assertion then makes sure that it is
    // still in the air when clicked.
    while (point.LocalScale().x < 0.9f) {
        Step();
    }
    ASSERT_GT(point.Position().y, 1);
    player.Click(OnScreen(point.Position()));
    Pass(3);
    EXPECT_EQ(Position().PointIndex, 0);
    EXPECT_NEAR(Pawn().Position().y, 0, 1e-4f);
}

TEST_F(MapSceneTest, FromTheLastPointThePawnWalksIntoTheNextChapterWhichIsSavedAndAnnounced)
{
    Open(BRAMBLES, 7);
    // Kept to see later that the old map is destroyed. The exit is copied as a plain position,
    // since it is compared while the pawn is on its way out.
    const Ref<LocationMap> brambles = Map().Map();
    const Vec3 exit = brambles->ExitPlace->Position();
    auto& label = player.Get<Text>("Chapter Counter/Label");
    auto& bigLabel = player.Get<Text>("Big Label");
    const std::pair bigAtRest{bigLabel.Object().Position(), bigLabel.FontSize()};
    EXPECT_EQ(label.GetText(), "Chapter II");

    // Five seconds at scale 0 must not count towards the walk. The pawn is at the exit 2.7 s after
    // time runs again.
    Time::SetScale(0);
    Pass(5);
    Time::SetScale(1);
    Pass(2.7f);
    EXPECT_VECTOR_NEAR(Pawn().Position(), exit);
    // The limit of 200 frames turns a transit that never ends into a failed state check instead of
    // a hang.
    for (int frame = 0; frame < 200 && State() == MapState::LocationTransit; ++frame) {
        Step();
    }

    EXPECT_EQ(State(), MapState::PathSelection);
    EXPECT_FALSE(brambles);
    EXPECT_VECTOR_NEAR(Pawn().Position(), Map().Map()->EnterPlace->Position());
    SaveData saved;
    // The save already holds the new chapter at its entry, before a point has been chosen there.
    ASSERT_TRUE(runtime.Resolve<SaveStorage>().TryLoadSlotData(0, saved));
    EXPECT_EQ(saved.Map.LocationIndex, MARSH);
    EXPECT_EQ(saved.Map.PointIndex, ENTRY);

    Pass(1.4f);
    EXPECT_TRUE(bigLabel.IsActiveAndEnabled() && !label.IsActiveAndEnabled());
    EXPECT_EQ(bigLabel.GetText(), "Chapter III");
    // The swap from the big label to the small one falls between 1.4 and 1.6 s after the arrival.
    Pass(0.2f);
    EXPECT_TRUE(label.IsActiveAndEnabled() && !bigLabel.IsActiveAndEnabled());
    EXPECT_EQ(label.GetText(), "Chapter III");
    // The big label must be back at its place and size, or the next announcement would start from
    // where this one ended.
    EXPECT_EQ(std::pair(bigLabel.Object().Position(), bigLabel.FontSize()), bigAtRest);
}

TEST_F(MapSceneTest, TheChapterNumberOfAStoredRunDoesNotOverflow)
{
    // The label shows the index plus one, so index 1 reads II. The largest int has no successor:
    // the number stays at the maximum and is written in digits.
    Open(std::numeric_limits<int>::max(), ENTRY);
    EXPECT_EQ(player.Get<Text>("Chapter Counter/Label").GetText(), "Chapter 2147483647");
}

} // namespace
} // namespace Quillmoor
