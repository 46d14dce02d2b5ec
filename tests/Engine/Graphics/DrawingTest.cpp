// From an SVG through the bake to the pixels of a frame.
#include "App/App.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Volume.h"
#include "Engine/Platform/Files.h"
#include "Support/WorldTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Draws whatever a test asks for.
class Sketch : public Renderer {
public:
    explicit Sketch(std::function<void(QuadBatch&)> draw)
        : _draw(std::move(draw))
    {
    }
    void Draw(QuadBatch& batch, const Camera&) override { _draw(batch); }

private:
    // Runs whenever the renderer is drawn, so what it captures by reference must live until the
    // test's last screenshot.
    std::function<void(QuadBatch&)> _draw;
};

// A black screen of 200x200 pixels with the origin at its centre, on which an art unit is one pixel.
class DrawingTest : public WorldTest {
protected:
    // The camera's frame of 2 world units fills these 200 pixels, so on the plane z = 0 a position
    // of 0.5 lies 50 pixels from the centre.
    DrawingTest() { platform.GetScreen().Resize(200, 200); }

    // Writes the SVG into the platform's data folder and bakes it to a .sprites file beside it,
    // where the fixture's library looks. It returns void because ASSERT_EQ leaves a function with
    // a plain return.
    void Bake(const std::string& name, const std::string& rootAttributes, const std::string& body)
    {
        const std::string stem = platform.DataFolder() / name;
        ReplaceFile(stem + ".svg",
                    fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", rootAttributes, body));
        // The quotes keep a path with spaces in one argument. The call below waits for the tool to
        // end, so the sprites are on disk before Show asks for them.
        const auto command = fmt::format("'{0}/../tools/quillmoor-bake-art' rsvg-convert '{1}.svg' '{1}.sprites'",
                                         Quillmoor::FindFolders().baked.string(), stem);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The sprite is set after the node is made, because baked art comes from the fixture's own
    // library. The node may hold any component that GetComponent finds as a SpriteRenderer, as the
    // Backdrop test does.
    SpriteRenderer& Show(const std::string& sprite, const std::string& node = "components: [SpriteRenderer]")
    {
        auto& renderer = *Make(node).GetComponent<SpriteRenderer>();
        renderer.SetSprite(library.Find(sprite));
        return renderer;
    }

    // The colours at points measured from the centre, with y up, each channel rounded to one hexadecimal digit.
    std::string ColorsAt(const std::vector<Vec2Int>& points)
    {
        const Bitmap picture = runtime.Screenshot();
        std::string colors;
        for (const Vec2Int point : points) {
            // Bitmap rows count downwards. The point (0, 0) is the pixel just right of and above
            // the centre, column 100 and row 99; (99, 99) is the top right corner and (-100, -100)
            // the bottom left.
            const Pixel pixel = picture.At(picture.width / 2 + point.x, picture.height / 2 - 1 - point.y);
            // Adding 8 before dividing by 17 rounds to the nearest digit: 102 gives 6, and 255
            // gives 263 / 17 = 15, so a channel never needs a second digit.
            colors += fmt::format("{}{:x}{:x}{:x}", colors.empty() ? "" : " ", (pixel.r + 8) / 17, (pixel.g + 8) / 17,
                                  (pixel.b + 8) / 17);
        }
        return colors;
    }

    // Built before a test bakes anything, so a file has to be read when Find asks for it, not
    // here.
    SpriteLibrary library{platform.DataFolder()};
    // The empty entries make the four effects present at their defaults, so a test can reach their
    // settings through the volume. With these defaults a plain picture still takes one draw call.
    SceneObject& camera = Make(R"({position: [0, 0, -10], components: [Camera: {frame: 2, focusDistance: 10},
        Volume: {profile: {type: VolumeProfile, vignette: {}, chromaticAberration: {}, depthOfField: {}, lensDistortion: {}}}]})");
};

TEST_F(DrawingTest, ASheetsPartsAreDrawnAloneUprightAndOnTheirPivots)
{
    Bake("figure", R"(viewBox="0 0 300 200")", R"(<!-- <g id="draft"> -->
        <g id="body" data-pivot="0 0"><rect id="slab" width="300" height="200" fill="#00f"/></g>
        <g id="flag" data-pivot="200 60" display="none">
          <g><rect x="200" y="20" width="40" height="20" fill="#f00"/></g><rect x="200" y="40" width="40" height="20" fill="#0f0"/>
        </g>)");
    // The group sits inside an XML comment, so it must not count as a part.
    EXPECT_EQ(library.Find("figure/draft"), nullptr);

    Show("figure/flag");
    Show("figure/flag", "components: [SpriteRenderer: {flipX: true, flipY: true}]");
    // The pivot (200, 60) is the flag's bottom left corner and lands on the origin: green fills 0
    // to 20 upwards and red 20 to 40. The flipped copy mirrors this about the pivot, into the
    // lower left. The body's blue shows nowhere, and display="none" does not hide the flag.
    EXPECT_EQ(ColorsAt({{1, 1}, {38, 38}, {41, 20}, {20, 41}, {-2, 20}}), "0f0 f00 000 000 000");
    EXPECT_EQ(ColorsAt({{-2, -2}, {-39, -39}}), "0f0 f00");
}

TEST_F(DrawingTest, NineSlicesKeepTheirBorders)
{
    Bake("panel", R"(viewBox="0 0 40 40" data-border="12 8 12 16")",
         R"(<rect width="40" height="40" fill="#f00"/><rect x="10" y="6" width="20" height="20" fill="#fff"/>)");
    Show("panel", "components: [SpriteRenderer: {size: [1.8, 1]}]");
    // The panel is stretched from 40 to 180 pixels, from -90 to 90, but its red sides stay 10
    // wide, so white begins at -80. Plain stretching would make them 45 wide.
    EXPECT_EQ(ColorsAt({{-91, 0}, {-90, 0}, {-82, 0}, {-79, 0}, {78, 0}, {81, 0}}), "000 f00 f00 fff fff f00");
    // The borders of 8 above and 16 below each take in 2 units of white, so the red edges keep
    // their 6 and 14 pixels: white runs from -36 to 44.
    EXPECT_EQ(ColorsAt({{0, 45}, {0, 42}, {0, -35}, {0, -38}}), "f00 fff fff f00");
}

TEST_F(DrawingTest, BlendsTintsAndGlows)
{
    Bake("veil", R"(viewBox="0 0 20 20")", R"(<rect width="20" height="20" fill="#fff" opacity=".4"/>)");
    Make("components: [ScreenTint: {color: '#0000ff'}]");
    Show("veil", "{position: [-0.5, 0, 0], components: [SpriteRenderer: {color: '#ff0000'}]}");
    Show("veil", "components: [SpriteRenderer: {color: '#ff0000', additive: true}]");
    Material& material =
        Show("veil", "{position: [0.5, 0, 0], components: [SpriteRenderer: {color: '#000000'}]}").GetMaterial();
    material.SetColor("_EmissionColor", {0, 1, 0, 1});
    // The veil covers 0.4. Red over blue leaves 0.6 of the blue, 609; added red leaves it whole,
    // 60f; black darkens it to 9 while the emission adds 0.4 of green, 069. The last point shows
    // the bare tint.
    EXPECT_EQ(ColorsAt({{-50, 0}, {0, 0}, {50, 0}, {99, 99}}), "609 60f 069 00f");
    // The count belongs to the frame just drawn, so it is read after ColorsAt. Tint, additive
    // sprite and emission must share one batch.
    EXPECT_EQ(runtime.DrawCalls(), 1);
}

TEST_F(DrawingTest, MagnifiedArtIsDrawnFromAFinerLevel)
{
    Bake("line", R"(viewBox="0 0 20 20")", R"(<rect x="10" width=".5" height="20" fill="#fff"/>)");
    Show("line", "{scale: 4, components: [SpriteRenderer]}");
    // Enlarged 4 times, the half-unit line is exactly 2 pixels wide, from 0 to 2. A picture at one
    // pixel per unit could give it half a pixel's coverage at most and would come out grey.
    EXPECT_EQ(ColorsAt({{-1, 0}, {0, 0}, {1, 0}, {2, 0}}), "000 fff fff 000");
}

TEST_F(DrawingTest, ABackdropCoversAnyScreenWithoutSeams)
{
    Bake("ground", R"(viewBox="0 0 30 30")", R"(<rect width="30" height="30" fill="#0f0"/>)");
    camera.SetRotation(Euler(15, 0, 0));
    for (const char* isTiled : {"false", "true"}) {
        const SpriteRenderer& ground = Show("ground", fmt::format("components: [Backdrop: {{tiled: {}}}]", isTiled));
        for (const Vec2Int size : {Vec2Int(210, 90), Vec2Int(120, 160)}) {
            platform.GetScreen().Resize(size.x, size.y);
            // Each pixel must be exactly the art's green, so a gap, a blended seam or a soft edge
            // would lower the count.
            EXPECT_EQ(std::ranges::count(runtime.Screenshot().pixels, Pixel{0, 255, 0, 255}), size.x * size.y)
                << isTiled;
        }
        // Otherwise the untiled backdrop would still be there to cover gaps in the tiled one.
        ground.Object().Destroy();
    }
}

TEST_F(DrawingTest, AShadowStaysOnTheTableUnderALiftedCard)
{
    camera.SetPositionAndRotation({0, 10, 0}, Euler(90, 0, 0));
    Make(R"({position: [0, 5, 0], rotation: [90, 0, 0],
        components: [DropShadow: {sprite: ui/solid, size: 0.2, offsetPerHeight: [0.1, -0.1], fadePerHeight: 0.04}]})");
    // At height 5 the offset is 0.5 right and 0.5 down, and the fade 0.2 leaves 0.8 of white, ccc.
    // The shadow keeps its 20 pixels, from 40 to 60; drawn at the card's height it would look
    // twice as large.
    EXPECT_EQ(ColorsAt({{0, 0}, {42, -42}, {58, -58}, {62, -50}}), "000 ccc ccc 000");
}

TEST_F(DrawingTest, ClipsNest)
{
    Make().AddComponent<Sketch>([](QuadBatch& batch) {
        batch.SetScreenView();
        batch.PushClip({{100, 100}, {200, 200}});
        batch.PushClip({{0, 0}, {150, 150}});
        // Clipped to the overlap of both areas, 100 to 150 on each axis, which is 0 to 50 from the
        // centre.
        batch.Fill({{0, 0}, {200, 200}}, {1, 0, 0, 1});
        batch.PopClip();
        // After one pop the first clip still holds, so the green strip is cut off below the
        // centre.
        batch.Fill({{180, 0}, {200, 200}}, {0, 1, 0, 1});
        batch.PopClip();
    });
    EXPECT_EQ(ColorsAt({{-1, 20}, {0, 0}, {49, 49}, {50, 20}, {90, 90}, {90, -1}}), "000 f00 f00 000 0f0 000");
}

TEST_F(DrawingTest, AnOverflowingAtlasLosesNothingAndComesBackToOneDrawCall)
{
    std::vector<AtlasRegion> regions(5);
    Make("components: [SpriteRenderer: {sprite: ui/solid, size: 2}]").AddComponent<Sketch>([&](QuadBatch& batch) {
        for (std::uint8_t i = 0; i < regions.size(); ++i) {
            // Asked anew in each draw, since a region handed out earlier may no longer be held
            // once the atlas has overflowed.
            if (!batch.Atlas().Holds(regions[i])) {
                regions[i] = batch.Atlas().Add(Bitmap(1000, 1000, {static_cast<std::uint8_t>(17 * i), 0, 0, 255}));
            }
            batch.Draw(regions[i], CornersOf({{0.1f * i, 0}, {1, 1}}), Color());
        }
    });
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(ColorsAt({{-50, 5}, {5, 5}, {25, 5}, {45, 5}}), "fff 000 200 400");
        // Five bitmaps of a million pixels exceed a square of 2048, so the atlas overflows during
        // the first frame, which costs a second draw call. Later frames find room for them
        // together.
        EXPECT_EQ(runtime.DrawCalls(), frame == 0 ? 2 : 1);
    }
}

TEST_F(DrawingTest, AnAtlasFullOfOldThingsIsUsedAgainInsteadOfGrowing)
{
    AtlasRegion region;
    std::uint8_t red = 0;
    Make("components: [SpriteRenderer: {sprite: ui/solid, size: 2}]").AddComponent<Sketch>([&](QuadBatch& batch) {
        // A new bitmap is added in each draw and the earlier ones are not drawn again, so their
        // room may be reused.
        region = batch.Atlas().Add(Bitmap(510, 1022, {red, 0, 0, 255}));
        batch.Draw(region, CornersOf({{0, 0}, {1, 1}}), Color());
    });
    for (int frame = 0; frame < 16; ++frame) {
        red = static_cast<std::uint8_t>(17 * frame);
        EXPECT_EQ(ColorsAt({{-50, 5}, {5, 5}}), fmt::format("fff {:x}00", frame));
        // Sixteen such bitmaps need about twice the area of a 2048 square. A wider atlas would
        // make the region's share of it smaller than 510 / 2048.
        EXPECT_FLOAT_EQ(region.uvTopRight.x - region.uvBottomLeft.x, 510 / 2048.0f) << "in frame " << frame;
    }
}

TEST_F(DrawingTest, EachEffectChangesThePictureAndIsFreeAtZero)
{
    Make("{position: [0.4, 0.4, 0], components: [SpriteRenderer: {sprite: ui/solid, size: 1}]}");
    Volume& volume = *camera.GetComponent<Volume>();
    PostEffects& effects = volume.Effects();
    // The sprite covers -10 to 90 on both axes. The points are inside it, one pixel left of it,
    // one pixel right of it, and in the screen's corner.
    const std::vector<Vec2Int> points{{20, 20}, {-11, 20}, {90, 80}, {-100, -100}};
    const std::string plain = "fff 000 000 000";
    EXPECT_EQ(ColorsAt(points), plain);

    // Tries one setting at a time and puts it back to 0, so that effects do not mix. An effect at
    // work costs one more draw call, which must be gone again afterwards.
    const auto look = [&](float& setting, float value) {
        setting = value;
        const std::string colors = ColorsAt(points);
        EXPECT_EQ(runtime.DrawCalls(), 2);
        // The test changes the volume's own effects; the profile they came from must keep its 0.
        EXPECT_EQ(volume.Profile().Effects().vignette->intensity, 0) << "The definition was written to";
        setting = 0;
        EXPECT_EQ(ColorsAt(points), plain);
        EXPECT_EQ(runtime.DrawCalls(), 1);
        return colors;
    };
    effects.vignette->color = {1, 0, 0, 1};
    effects.vignette->smoothness = 0.05f;
    EXPECT_EQ(look(effects.vignette->intensity, 0.6f), "fff 000 f00 f00");
    EXPECT_THAT(look(effects.depthOfField->gaussianMaxRadius, 3), testing::MatchesRegex("fff [3-9]{3} [3-9]{3} 000"));
    EXPECT_THAT(look(effects.chromaticAberration->intensity, 1), testing::MatchesRegex("fff 000 [1-4].[c-f] 000"));
    EXPECT_EQ(look(effects.lensDistortion->intensity, 1), "fff fff fff 000");

    // Switched off, an effect must do nothing even at full intensity.
    effects.lensDistortion = {.active = false, .intensity = 1};
    EXPECT_EQ(ColorsAt(points), plain);
}

TEST_F(DrawingTest, ABurstFliesDestroysItselfAndLeavesTheGamesDrawsAlone)
{
    const float firstDraw = Random::Value();
    // Starts again the sequence that firstDraw was the first value of. The last check gets that
    // value back only if the particles took none from it.
    Random::Seed(1);
    const Ref<SceneObject> burst = Make(R"(components: [ParticleSystem: {sprites: [ui/solid], burst: 3, lifetime: 1,
        direction: 90, speed: 1, destroyWhenDone: true}])");
    const Ref<SceneObject> stream = Make(R"(components: [ParticleSystem: {sprites: [ui/solid], rate: 10, loop: true,
        direction: 0, speed: 1, destroyWhenDone: true}])");

    Pass(0.5f);
    // After half a second at speed 1 the burst is 50 pixels up. The stream, fed ten times a
    // second, has reached 50 pixels to the right, so 30 is covered and 90 is not.
    EXPECT_EQ(ColorsAt({{0, 50}, {0, 90}, {30, 0}, {90, 0}}), "fff 000 fff 000");
    Pass(4.5f);
    EXPECT_FALSE(burst);
    // A looping system is never done, so destroyWhenDone does not end it.
    EXPECT_TRUE(stream);
    EXPECT_EQ(ColorsAt({{30, 0}}), "fff");
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(DrawingTest, MissingOrDamagedArtIsAnErrorThatNamesIt)
{
    EXPECT_RAISES(Make("components: [SpriteRenderer: {sprite: ui/nothing}]"),
                  "test.yaml:1: sprite: there is no sprite named ui/nothing");

    Bake("cut", R"(viewBox="0 0 20 20")", R"(<circle r="15"/>)");
    // Damaged before the first look-up, so Find meets the cut file and not sprites it has already
    // read.
    std::filesystem::resize_file(platform.DataFolder() / "cut.sprites", 100);
    EXPECT_RAISES(library.Find("cut"), "cut.sprites");
}

} // namespace
