// The strip of decks along the top of a stage.
#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/Adventure/UI/ProgressNavigatorUI.h"
#include "Game/Map/Configs/PointConfigs.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Builds the strip from its template under a canvas, sets it up from a two-deck point and steps
// through the decks, comparing each child's sprite and the frame's place and tilt. The strip is
// declared before the navigator because members are initialised in that order and the navigator is
// fetched from it.
class ProgressNavigatorTest : public WorldTest {
protected:
    void ExpectPieces(const std::vector<std::string>& names)
    {
        ASSERT_EQ(strip.Children().size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Sprite* expected = world.Services().Resolve<SpriteLibrary>().Find("ui/progress_" + names[i]);
            EXPECT_EQ(strip.Children()[i]->GetComponent<Image>()->GetSprite(), expected) << names[i];
        }
    }

    SceneObject& strip = Make("{components: [Canvas], children: [templates/stage/progress]}").Child(0);
    ProgressNavigatorUI& navigator = *strip.GetComponent<ProgressNavigatorUI>();
};

TEST_F(ProgressNavigatorTest, TheFrameFollowsTheDecksAndStaysOnTheLast)
{
    content.Define("point", R"(
        type: Configs/Game/AdventurePointConfig
        field: templates/fields/edge
        decks: [decks/edge/patrol, decks/edge/patrol_exit])");
    navigator.Setup(content.Load<AdventurePointConfig>("point")).Forget();
    Step(2);
    // Two decks give two icons with dots between them, and the frame comes last so that it is
    // drawn over them.
    ExpectPieces({"default", "dots", "exit", "frame"});
    const Vec3 first = strip.Child(0).Position();
    const Vec3 second = strip.Child(2).Position();
    const SceneObject& frame = strip.Child(3);
    EXPECT_LT(first.x, second.x);
    EXPECT_VECTOR_NEAR(frame.Position(), first);

    navigator.NavigateNext();
    ExpectPieces({"passed", "dots", "exit", "frame"});
    Pass(0.45f); // So far it only tilts.
    EXPECT_VECTOR_NEAR(frame.Position(), first);
    // The frame's right side dips by more than about 11 degrees.
    EXPECT_LT((frame.Rotation() * RIGHT).y, -0.2f);
    Pass(0.6f);
    EXPECT_VECTOR_NEAR(frame.Position(), second);
    EXPECT_VECTOR_NEAR(frame.Rotation() * RIGHT, RIGHT);

    // Past the last deck its icon still turns to passed, but the frame has nowhere further to go.
    navigator.NavigateNext();
    Pass(1.1f);
    ExpectPieces({"passed", "dots", "passed", "frame"});
    EXPECT_VECTOR_NEAR(frame.Position(), second);
}

} // namespace
} // namespace Quillmoor
