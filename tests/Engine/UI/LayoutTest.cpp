// Anchors, layout groups and the canvas's scale.
#include "Engine/Text/Text.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

namespace Engine {
namespace {

// Builds small interface trees from YAML and compares the laid-out rectangles with numbers worked
// out by hand. A test changes the window, a text or an object's state, lets the layout catch up
// through Step or RebuildLayout, and reads the areas back by name. Under a canvas, YAML sizes are
// canvas units while areas are screen pixels with y growing upward; the two agree only at scale 1.
class LayoutTest : public WorldTest {
protected:
    void ExpectArea(std::string_view path, Vec2 min, Vec2 max) const
    {
        SCOPED_TRACE(path);
        EXPECT_VECTOR_NEAR(ui.AreaOf(path).min, min);
        EXPECT_VECTOR_NEAR(ui.AreaOf(path).max, max);
    }

    Gestures ui{platform, runtime};
};

TEST_F(LayoutTest, AnchorsFollowTheWindowAndAnObjectPlacedByCodeStays)
{
    Make(R"(
components: [Canvas]
children:
  - children:
      - {name: Corner, position: [-10, -10, 0], components: [RectTransform: {anchor: [1, 1], pivot: [1, 1], size: 100}]}
      - {name: Full, components: [RectTransform: {stretch: true, size: [-20, 0]}]}
      - {name: Hint, active: false, components: [RectTransform: {anchor: [0, 0], size: 40}]})");
    ExpectArea("Corner", {1170, 610}, {1270, 710});

    platform.GetScreen().Resize(640, 480);
    Step();
    // The scale follows the width, 640 / 1280 = 0.5, so the 100-unit corner shrinks to 50 pixels
    // and its 10-unit margin to 5.
    ExpectArea("Corner", {585, 425}, {635, 475});
    ExpectArea("Full", {5, 0}, {635, 480});

    auto& hint = ui.Get<RectTransform>("Hint");
    hint.Object().SetPosition({635, 100, 0});
    hint.Object().SetActive(true);
    hint.SetPivot({0, 1});
    Step();
    // The pivot stays at the position set by code, and is now the top left corner: 40 units, or 20
    // pixels, reach right and down from {635, 100}.
    ExpectArea("Hint", {635, 80}, {655, 100});
    EXPECT_VECTOR_NEAR(hint.AnchoredPosition(), Vec2(1270, 200));
    hint.KeepOnScreen(10);
    ExpectArea("Hint", {615, 80}, {635, 100});
}

TEST_F(LayoutTest, APanelFollowsItsWrappedTextAndItsActiveRows)
{
    Make(R"(
components: [Canvas]
children:
  - name: Panel
    components:
      - RectTransform: {size: [200, 0], pivot: [0, 0], fitHeight: true}
      - VerticalLayout: {padding: [10, 5, 10, 15], spacing: 4}
    children:
      - name: Row
        components: [RectTransform: {flexible: true}, HorizontalLayout: {spacing: 10, align: [0, 1]}]
        children:
          - {name: Icon, components: [RectTransform: {size: 30}]}
          - {name: Words, components: [RectTransform: {flexible: true}, Text: {fontSize: 20, text: short}]}
      - {name: Rule, components: [RectTransform: {size: [100, 6]}]}
      - {name: Frame, components: [RectTransform: {size: 500, ignoreLayout: true}]})");
    // From the bottom: padding 15, rule 6, spacing 4, row 30, padding 5, which makes 60. Frame
    // ignores the layout and adds nothing.
    ExpectArea("Panel", {640, 360}, {840, 420});
    ExpectArea("Rule", {690, 375}, {790, 381});
    ExpectArea("Words", {690, 391}, {830, 415});

    ui.Get<Text>("Words").SetText("wandering through Bramblewood");
    ui.Get<RectTransform>("Panel").RebuildLayout();
    // The words wrap into three lines of 24 in the 140 units left to them, so the row grows from
    // 30 to 72 and the panel to 102.
    ExpectArea("Panel", {640, 360}, {840, 462});
    ExpectArea("Icon", {650, 427}, {680, 457});

    ui.Find("Rule").SetActive(false);
    Step();
    ExpectArea("Panel", {640, 360}, {840, 452});
}

TEST_F(LayoutTest, ATagInTheWorldGrowsWithItsNumberWithoutWrappingIt)
{
    auto& tag = *Make(R"(
position: [3, 0, 4]
components: [RectTransform: {fitWidth: true, fitHeight: true}, Image: {sprite: ui/price_tag}, HorizontalLayout: {padding: 0.1}]
children:
  - components: [RectTransform: {}, Image: {sprite: ui/circle}]
  - {name: Price, components: [RectTransform: {}, Text: {fontSize: 0.4}]})")
                     .GetComponent<RectTransform>();
    EXPECT_NEAR(tag.Size().x, 2.56f + 0.2f, 1e-4);

    Text& price = ui.Get<Text>("Price");
    price.SetText("1 234");
    Step();
    EXPECT_EQ(price.Arranged().lineCount, 1);
    // Padding and circle keep their 2.76, and the number adds its unwrapped width.
    EXPECT_NEAR(tag.Size().x, 2.76f + price.Arranged().size.x, 1e-4);
    EXPECT_VECTOR_NEAR(tag.Object().Position(), Vec3(3, 0, 4));
}

} // namespace
} // namespace Engine
