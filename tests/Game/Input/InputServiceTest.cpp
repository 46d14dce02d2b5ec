// The input service's streams, and the ray caster.
#include "Game/Input/InputService.h"

#include "Engine/Graphics/Camera.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Support/WorldTest.h"

using namespace Quillmoor;

namespace {

using InputServiceTest = WorldTest;

// Feeds a virtual pointer to the input service and casts rays from a camera into a small scene.
// The stream test appends one word per event to a shared string, so a single comparison checks
// kind, count and order. The raycaster test changes one scene step by step, and each block relies
// on what the earlier ones left behind.
TEST_F(InputServiceTest, StreamsFireInOrderOncePerEnable)
{
    PointerFeed& pointer = platform.GetPointer();
    DefaultInputService input(pointer);
    std::string heard;
    CompositeDisposable subscriptions;
    subscriptions.Add(input.MainDown().Subscribe([&] { heard += " down"; }));
    subscriptions.Add(input.MainUp().Subscribe([&] { heard += " up"; }));
    subscriptions.Add(input.MainHold().Subscribe([&] { heard += " hold"; }));
    subscriptions.Add(input.OptionalDown().Subscribe([&] { heard += " optional"; }));
    // The button is down and up again before the first step, yet a click must still give down,
    // hold and up. The exchange empties the record for the next click.
    const auto click = [&](PointerButton button) {
        pointer.Press(button);
        pointer.Release(button);
        Step(3);
        return std::exchange(heard, "");
    };

    EXPECT_EQ(click(PointerButton::Main), "");
    input.Enable();
    EXPECT_EQ(click(PointerButton::Main), " down hold up");
    // Enabling twice doubles the events, hence two optionals for one click, while a single Disable
    // silences both.
    input.Enable();
    EXPECT_EQ(click(PointerButton::Secondary), " optional optional");
    input.Disable();
    EXPECT_EQ(click(PointerButton::Main), "");
}

TEST_F(InputServiceTest, TheNearestColliderDecidesAndTheInterfaceBlocksAllButThePlane)
{
    Make("{position: [0, 30, 0], rotation: [90, 0, 0], components: [Camera]}");
    const auto& raycaster = *Make("components: [InteractableRaycaster: {interactableLayerMask: [6]}]")
                                 .GetComponent<InteractableRaycaster>();
    SceneObject& wanted = Make("components: [Billboard, BoxCollider: {layer: 6}]");
    const Vec3 middle{640, 360, 0};
    platform.GetPointer().MoveTo(middle);
    Step();
    EXPECT_EQ(raycaster.RaycastInteractable<Billboard>(middle), wanted.GetComponent<Billboard>());
    EXPECT_EQ(raycaster.RaycastHints<Billboard>(middle), nullptr);

    // This box has no Billboard, so the ray must end at it with null and not look past it.
    SceneObject& nearer = Make("{position: [0, 5, 0], components: [BoxCollider: {layer: 6}]}");
    EXPECT_EQ(raycaster.RaycastInteractable<Billboard>(middle), nullptr);
    nearer.Destroy();

    // The camera stands 30 above the ground, and the ray reaches 100.
    const auto reachesDownTo = [&](float y) {
        wanted.SetPosition({0, y, 0});
        return raycaster.RaycastInteractable<Billboard>(middle) != nullptr;
    };
    EXPECT_TRUE(reachesDownTo(-68));
    EXPECT_FALSE(reachesDownTo(-71));
    wanted.SetPosition(Vec3(0));

    Make("{components: [Canvas], children: [templates/ui/backdrop]}");
    Step();
    EXPECT_EQ(raycaster.RaycastInteractable<Billboard>(middle), nullptr);
    // The second argument is the negated height: -2 gives y = 2, and -40 means a plane at 40,
    // above the camera at 30.
    EXPECT_VECTOR_NEAR(raycaster.RaycastPlane(middle, -2), Vec3(0, 2, 0));
    EXPECT_EQ(raycaster.RaycastPlane(middle, -40), Vec3(0)) << "It lies behind the camera";
}

} // namespace
