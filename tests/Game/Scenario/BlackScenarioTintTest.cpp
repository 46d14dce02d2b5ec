// The fades of the veil over the field.
#include "Game/Scenario/BlackScenarioTint.h"

#include "Engine/Graphics/Renderer.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Runs the veil's fades and reads the colour straight from its renderer. The flag given to a fade
// chooses black when true and white when false.
class BlackScenarioTintTest : public WorldTest {
protected:
    SceneObject& object = Make("templates/stage/tint");
    BlackScenarioTint& tint = *object.GetComponent<BlackScenarioTint>();
    const Renderer& renderer = *object.GetComponent<Renderer>();
};

TEST_F(BlackScenarioTintTest, FadesInFromClearAndHidesAfterFadingOut)
{
    tint.FadeIn(0.2f, true);
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(renderer.GetColor(), Color::Grey(0, 0));
    Pass(0.2f);
    EXPECT_EQ(renderer.GetColor(), Color::Grey(0));

    tint.FadeOut(1, false);
    // White at once, although the veil was black a moment ago: a fade out starts from its own full
    // colour, not from the one on screen.
    EXPECT_EQ(renderer.GetColor(), Color::Grey(1));
    Pass(0.9f);
    EXPECT_TRUE(object.IsActive());
    Pass(0.1f);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(BlackScenarioTintTest, TransitsFromTheColourThatItWasHiddenWith)
{
    tint.ShowDialogueTint();
    const Color dialogue = renderer.GetColor();
    tint.Hide();

    tint.TransitTo(1, false);
    Step();
    EXPECT_TRUE(object.IsActive());
    // One frame of the transition has already run, hence the tolerance.
    EXPECT_NEAR(renderer.GetColor().a, dialogue.a, 0.02f);
    Pass(1);
    EXPECT_EQ(renderer.GetColor(), Color::Grey(1));
}

} // namespace
} // namespace Quillmoor
