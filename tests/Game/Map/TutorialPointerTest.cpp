// The tutorials' paw: its two loops, and that nothing outlives hiding it.
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Game/Map/UI/TutorialPointerUI.h"
#include "Support/WorldTest.h"

using namespace Quillmoor;

namespace {

// Plays the paw's tap and drag loops on a bare canvas and samples its place, picture and
// transparency at chosen moments. The pointer and the paw are both looked up in the canvas, so the
// canvas has to be declared before them. The moments are sums of the Pass calls since the loop
// began, so changing one wait shifts every later sample in that test.
class TutorialPointerTest : public WorldTest {
protected:
    static constexpr Vec3 FROM{200, 100, 0};
    static constexpr Vec3 TO{600, 500, 0};

    const Sprite* Picture(const std::string& name)
    {
        // Pictures are compared by address, so this relies on a sprite's name giving the same
        // object each time it is loaded.
        return Make("components: [Image: {sprite: ui/paw_" + name + "}]").GetComponent<Image>()->GetSprite();
    }

    SceneObject& canvas = Make("{components: [Canvas], children: [templates/ui/tutorial_pointer]}");
    TutorialPointerUI& pointer = *canvas.GetComponentInChildren<TutorialPointerUI>(true);
    Image& paw = *canvas.GetComponentInChildren<Image>(true);
};

TEST_F(TutorialPointerTest, TapsInGameTime)
{
    pointer.StartClickOn(FROM);
    EXPECT_EQ(paw.Alpha(), 0);
    Pass(0.5f);
    EXPECT_EQ(paw.Alpha(), 1);
    EXPECT_VECTOR_NEAR(paw.Object().Position(), FROM);
    EXPECT_EQ(paw.GetSprite(), Picture("open"));
    Pass(0.2f);
    EXPECT_EQ(paw.GetSprite(), Picture("tap"));

    // The loop stands at 0.7 s here. If it ran on real time, the wait below would carry it to 1.1
    // s, where the open paw is already back.
    Time::SetScale(0);
    Pass(0.4f);
    EXPECT_EQ(paw.GetSprite(), Picture("tap"));
    Time::SetScale(1);
    Pass(0.4f);
    EXPECT_EQ(paw.GetSprite(), Picture("open"));
}

TEST_F(TutorialPointerTest, DragsOnceInThreeSeconds)
{
    pointer.StartDragging(FROM, TO);
    // Shifts the samples off the cycle's edges. The waits in the loop add up to 0.4 + 0.6 + 1.1 +
    // 0.9 = 3 s, so the second pass, from 3.3 s, meets the same phases as the first.
    Pass(0.3f);
    for (int cycle = 0; cycle < 2; ++cycle) {
        Pass(0.4f);
        EXPECT_VECTOR_NEAR(paw.Object().Position(), FROM);
        EXPECT_EQ(paw.GetSprite(), Picture("open"));
        Pass(0.6f);
        EXPECT_LT(glm::distance(paw.Object().Position(), (FROM + TO) / 2.0f), 20);
        EXPECT_EQ(paw.GetSprite(), Picture("hold"));
        Pass(1.1f);
        EXPECT_VECTOR_NEAR(paw.Object().Position(), TO);
        EXPECT_EQ(paw.GetSprite(), Picture("open"));
        Pass(0.9f);
    }
}

TEST_F(TutorialPointerTest, NoLoopOutlivesHiding)
{
    const auto expectStill = [&](const char* after) {
        Pass(0.25f);
        EXPECT_FALSE(pointer.Object().IsActive()) << after;
        const Vec3 position = paw.Object().Position();
        const Sprite* picture = paw.GetSprite();
        // Sixteen waits of 0.2 s make 3.2 s, longer than a whole drag cycle, so a loop left
        // running would have to show itself.
        for (int i = 0; i < 16; ++i) {
            Pass(0.2f);
            ASSERT_TRUE(paw.Object().Position() == position && paw.GetSprite() == picture) << after;
        }
    };

    pointer.StartClickOn(FROM);
    pointer.Hide();
    pointer.StartClickOn(TO);
    expectStill("a tap started while it fades out");

    pointer.StartDragging(FROM, TO);
    pointer.Hide();
    expectStill("a drag hidden while it fades in");

    pointer.StartDragging(FROM, TO);
    Pass(1);
    pointer.StartDragging(TO, FROM);
    Pass(1);
    pointer.Hide();
    expectStill("two drags");
}

} // namespace
