// What the camera sees, and in which order.
#include "Engine/Graphics/Camera.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Checks how a camera maps world points to pixels and back, and which renderers it shows in what
// order. The fixture's camera hangs 20 above the origin looking straight down, so the plane y = 0
// lies at its focus distance and world z points up the screen. The tests turn the camera or add
// objects, then ask it directly or read the names DrawingOrder collects from a fresh draw list.
class CameraTest : public WorldTest {
protected:
    std::string DrawingOrder()
    {
        DrawList list;
        std::string names;
        for (const DrawList::Item& item : list.Build(world, camera)) {
            names += item.renderer->Object().Name() + " ";
        }
        return names;
    }

    Camera& camera = *Make(R"({position: [0, 20, 0], rotation: [90, 0, 0],
        components: [Camera: {frame: [16, 9], focusDistance: 20, sortAxis: [0, -1, 0]}]})")
                          .GetComponent<Camera>();
};

TEST_F(CameraTest, KeepsItsFrameJustInViewOnAnyScreen)
{
    struct Case {
        Vec2Int screen;
        Vec2 topRightOfFrame;
    };
    // The frame is fitted whole and centred. At 1024x768 the width decides: the frame is 576
    // pixels high, so its top edge is at 384 + 288 = 672. At 2100x900 the height decides: it is
    // 1600 wide and ends at 1050 + 800 = 1850.
    for (const Case& c :
         {Case{{1280, 720}, {1280, 720}}, Case{{1024, 768}, {1024, 672}}, Case{{2100, 900}, {1850, 900}}}) {
        for (const bool isOrthographic : {false, true}) {
            platform.GetScreen().Resize(c.screen.x, c.screen.y);
            camera.SetOrthographic(isOrthographic);
            EXPECT_VECTOR_NEAR(camera.WorldToScreenPoint({8, 0, 4.5f}), Vec3(c.topRightOfFrame, 20));
        }
    }
}

TEST_F(CameraTest, TheRayThroughAPointsPixelMeetsThePointUnderAnyProjection)
{
    camera.Object().SetRotation(Euler(75, 10, 0));
    const Mat4 perspective = camera.ProjectionMatrix();
    camera.SetOrthographic(true);
    const Mat4 orthographic = camera.ProjectionMatrix();

    const Vec3 point(-5, 2, 7);
    // The orthographic flag stays on in all three rounds, so at a blend of 0 the ray is right only
    // if it follows the matrix in force.
    for (const float blend : {0.0f, 0.9f, 1.0f}) {
        camera.SetProjectionMatrix(perspective * (1 - blend) + orthographic * blend);
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
        EXPECT_VECTOR_NEAR(ray.PointAt(glm::distance(ray.origin, point)), point) << " at " << blend;
    }
}

TEST_F(CameraTest, DrawsByLayerThenOrderThenDepthThenHierarchyWithGroupsKeptTogether)
{
    Make(R"(
children:
  - {name: OnTop, layer: 9, position: [0, -5, 0], components: [SpriteRenderer]}
  - {name: Tint, layer: 5, components: [ScreenTint]}
  - {name: Lifted, position: [0, 1, 0], components: [SpriteRenderer]}
  - position: [0, 0.00001, 0]
    components: [SortingGroup]
    children:
      - {name: Badge, components: [SpriteRenderer: {order: 1}]}
      - {name: Face, position: [0, 3, 0], components: [SpriteRenderer]}
      - components: [SortingGroup]
        children:
          - {name: Head, components: [SpriteRenderer: {order: 7}]}
          - {name: Tail, components: [SpriteRenderer: {order: -7}]}
  - {name: Neighbour, components: [SpriteRenderer]}
  - {name: Inactive, active: false, components: [SpriteRenderer]}
  - {name: Ground, position: [0, 9, 0], components: [SpriteRenderer: {order: -1}]}
)");
    // Lifted follows Neighbour by height, but the group's 0.00001 passes for a tie, which
    // hierarchy settles. Inside a group height does not count: Face, 3 up, still precedes the
    // inner group. Head's 7 ranks it only against Tail, so Badge with 1 follows both.
    EXPECT_EQ(DrawingOrder(), "Ground Face Tail Head Badge Neighbour Lifted Tint OnTop ");
}

TEST_F(CameraTest, OneSidedThingsShowOnlyTheirFaceEvenWhenMirrored)
{
    // The scale of -1 reverses the winding of Face's corners, yet Face must show. It sets nothing
    // itself: its group hides it once the card is turned.
    SceneObject& card = Make(R"(
children:
  - rotation: [90, 0, 0]
    scale: [-1, 1, 1]
    components: [SortingGroup: {twoSided: false}]
    children: [{name: Face, components: [SpriteRenderer]}]
  - {name: Back, rotation: [-90, 0, 0], components: [SpriteRenderer: {twoSided: false}]}
)");
    EXPECT_EQ(DrawingOrder(), "Face ");
    card.SetRotation(Euler(0, 0, 180));
    EXPECT_EQ(DrawingOrder(), "Back ");
}

TEST_F(CameraTest, ARendererIsVisibleWhileAnyOfItIsInView)
{
    SceneObject& object = Make("{rotation: [90, 0, 0], components: [SpriteRenderer: {sprite: ui/solid, size: 2}]}");
    const Renderer& renderer = *object.GetComponent<Renderer>();
    // The sprite reaches 1 to either side. At 8.9 it starts at 7.9, inside the frame's edge at 8;
    // at 9.1 it starts at 8.1. The last position is behind the camera.
    for (const auto& [position, isVisible] :
         {std::pair(Vec3(8.9f, 0, 0), true), {Vec3(9.1f, 0, 0), false}, {Vec3(0, 30, 0), false}}) {
        object.SetPosition(position);
        EXPECT_EQ(renderer.IsVisible(), isVisible) << position.x;
    }
}

} // namespace
