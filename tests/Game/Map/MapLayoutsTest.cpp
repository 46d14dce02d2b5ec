// What every shipped map must satisfy.
#include "Game/Map/Configs/PointConfigs.h"
#include "Game/Map/Services/MapPathSelector.h"
#include "Game/Map/World/MapCamera.h"
#include "MapTest.h"

#include <set>

namespace Quillmoor {
namespace {

// Checks the shipped maps against rules that hold for every chapter and layout. ForEachLayout
// walks all of them and hands each pair of indices to a check. One test reads the layouts as data
// and follows the offered points, and the other opens each map and aims the pointer at the points
// as a player would.
class MapLayoutsTest : public MapTest {
protected:
    void ForEachLayout(const std::function<void(int chapter, int variant)>& check)
    {
        const auto& chapters = runtime.Resolve<LocationStorageConfig>();
        for (int chapter = 0; chapter < chapters.LocationCount(); ++chapter) {
            for (int variant = 0; variant < chapters.GetLocationVariants(chapter).Count(); ++variant) {
                // The trace lives until the check returns, so a failure inside it names the
                // chapter and layout.
                SCOPED_TRACE(testing::Message() << "chapter " << chapter << ", layout " << variant);
                check(chapter, variant);
            }
        }
    }

    static bool IsShop(const BaseLocationPointConfig* config)
    {
        return config->LocationPointType() == LocationPointType::Shop;
    }
};

TEST_F(MapLayoutsTest, EveryRouteLeadsUpwardToTheLastPointAndNoPointIsLeftOut)
{
    ForEachLayout([&](int chapter, int variant) {
        const LocationMap& layout = Layout(chapter, variant);
        const std::vector<Ref<MapPoint>>& points = layout.PointsContainer->Points;
        std::set<const MapPoint*> reached;
        // ENTRY comes before the first index, so the loop covers the entry too. It has no
        // MapPoint, which is why its position comes from EnterPlace.
        for (int from = ENTRY; from < std::ssize(points); ++from) {
            const std::vector<Ref<MapPoint>> offered = layout.PointsOfferedFrom(from);
            // Only the last point may be a dead end, and it must be one.
            EXPECT_EQ(offered.empty(), from == std::ssize(points) - 1) << from;
            const SceneObject& here = from == ENTRY ? *layout.EnterPlace : points[std::size_t(from)]->Object();
            for (const Ref<MapPoint>& next : offered) {
                // Strictly greater, so no route can run level, turn back or form a loop.
                EXPECT_GT(next->Object().Position().z, here.Position().z) << next->Object().Name();
                reached.insert(next.Get());
            }
        }

        bool hasShop = false;
        for (const Ref<MapPoint>& point : points) {
            EXPECT_TRUE(reached.contains(point.Get())) << point->Object().Name();
            // A point is a shop in all its configurations or in none, so the roll cannot decide
            // whether a map has one. An empty list fails here too: all_of holds for it, any_of
            // does not.
            EXPECT_EQ(std::ranges::any_of(point->Configs, IsShop), std::ranges::all_of(point->Configs, IsShop));
            hasShop |= IsShop(point->Configs.front());
        }
        // Every point was found above, so equal counts mean that no point outside the container is
        // offered.
        EXPECT_EQ(reached.size(), points.size());
        EXPECT_TRUE(hasShop);
        // The tutorials point at it.
        EXPECT_TRUE(layout.PointsOfferedFrom(ENTRY).front() == points.front());
    });
}

TEST_F(MapLayoutsTest, EveryOfferedPointIsOnScreenAndAnswersThePointer)
{
    ForEachLayout([&](int chapter, int variant) {
        Open(chapter, 1, variant);
        Pass(2);
        auto& selector = world.ActiveScene().Services().Resolve<MapPathSelector>();
        for (int from = ENTRY; from < Map().PointsCount() - 1; ++from) {
            // The order matters: the camera aligns to the pawn placed just before, and the
            // selector starts from the new position.
            Session().SessionNavigator().MoveOnPoint(from);
            Map().SpawnFoxPawn(from);
            world.FindComponent<MapCamera>()->AllignToTarget();
            selector.Init();

            // Screens of 4:3, 16:9 and 21:9, from narrow to wide.
            for (const Vec2Int size : {Vec2Int(1024, 768), Vec2Int(1280, 720), Vec2Int(2520, 1080)}) {
                platform.GetScreen().Resize(size.x, size.y);
                for (const Ref<MapPoint>& point : Map().GetAvailablePointsForMove(from)) {
                    const int index = Map().GetPointIndex(point.Get());
                    // The middle and the corners of a square as large as a finger: 64 pixels at 720p.
                    for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                        // Computed after the resize, as the place on screen depends on it. Half
                        // the square is 32 pixels at a height of 720 and 48 at 1080.
                        const Vec2 spot = OnScreen(index) + corner * (32.0f * static_cast<float>(size.y) / 720);
                        player.MoveTo(spot);
                        EXPECT_TRUE((Rect{Vec2(0), Vec2(size)}.Contains(spot)) && selector.TargetPointIndex() == index)
                            << "from " << from << " to " << index << " at width " << size.x;
                    }
                }
            }
        }
    });
}

} // namespace
} // namespace Quillmoor
