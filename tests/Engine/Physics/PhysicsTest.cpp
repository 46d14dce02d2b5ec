// Ray casts.
#include "Engine/Physics/Physics.h"

#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Casts rays at box colliders and checks which one is hit, and where. Most checks go through
// HitFromAbove, which casts straight down from y = 10 and turns the hit into an object's name. The
// first test changes the same two boxes step by step, so the order of its lines matters.
class PhysicsTest : public WorldTest {
protected:
    static std::string HitFromAbove(float x, float z, LayerMask layers = LayerMask::Everything(), float reach = 100)
    {
        const auto hit = Physics::Raycast({{x, 10, z}, -UP}, reach, layers);
        return hit ? hit->collider->Object().Name() : "nothing";
    }
};

TEST_F(PhysicsTest, TakesTheNearestLiveColliderOnTheLayersWithinReach)
{
    SceneObject& low = Make("{name: Low, layer: 6, components: [BoxCollider]}");
    SceneObject& high = Make("{name: High, position: [0, 4.5, 0], components: [BoxCollider: {layer: 7}]}");
    Make("{name: Behind, position: [0, 12, 0], components: [BoxCollider]}");

    EXPECT_EQ(HitFromAbove(0, 0), "High");
    // High's top is at 4.5 + 0.5 = 5, a distance of 5 from the start: a reach of 5.01 gets there,
    // 5 does not.
    EXPECT_EQ(HitFromAbove(0, 0, LayerMask::Of(7), 5.01f), "High");
    EXPECT_EQ(HitFromAbove(0, 0, LayerMask::Of(7), 5), "nothing");

    low.SetLayer(9);
    EXPECT_EQ(HitFromAbove(0, 0, LayerMask::Of(6)), "Low") << "Drawing on top must not change what picks it";

    high.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitFromAbove(0, 0), "Low");
    low.SetLocalScale(0);
    EXPECT_EQ(HitFromAbove(0, 0), "nothing");
    // Enabled again first, so that the next miss is due to Destroy alone.
    high.GetComponent<BoxCollider>()->SetEnabled(true);
    high.Destroy();
    EXPECT_EQ(HitFromAbove(0, 0), "nothing");
}

TEST_F(PhysicsTest, AFlatBoxFollowsItsObjectsPositionTurnAndScale)
{
    // Turned, it reaches from x = 3 to 7 and from z = -3 to -1.
    const SceneObject& card = Make(R"({name: Card, position: [5, 1, 0], rotation: [0, 90, 0], scale: 2,
        components: [BoxCollider: {size: [1, 0, 2], center: [1, 0, 0]}]})");

    EXPECT_EQ(HitFromAbove(6.9f, -2.9f), "Card");
    EXPECT_EQ(HitFromAbove(7.1f, -2), "nothing");
    EXPECT_EQ(HitFromAbove(5, -0.9f), "nothing");

    // The direction has length 1 and falls 3 in 5 units, moving 4 along x: from (1, 4) to (5, 1).
    const auto slanted = Physics::Raycast({{1, 4, -2}, {0.8f, -0.6f, 0}}, 100, LayerMask::Everything());
    ASSERT_TRUE(slanted);
    EXPECT_VECTOR_NEAR(slanted->point, Vec3(5, 1, -2));

    const Bounds bounds = card.GetComponent<BoxCollider>()->WorldBounds();
    EXPECT_VECTOR_NEAR(bounds.center, Vec3(5, 1, -2));
    EXPECT_VECTOR_NEAR(bounds.size, Vec3(4, 0, 2));
}

} // namespace
