// The figures as they lie in their cards' windows.
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"
#include "Support/ServicesTest.h"

using namespace Engine;

namespace {

// The window of every card face, out to the edge of its outline, in the face's units: its 220 x 300 sheet draws the
// window from 15 to 205 across and from 15 to 207 down, with an outline 4.5 wide. Heads and ears rise over its top,
// as they do standing, so it is open above.
constexpr Rect WINDOW{{-0.9725f, -0.5925f}, {0.9725f, 10}};

class CardFiguresTest : public ServicesTest {
protected:
    CardFiguresTest() { platform.GetScreen().Resize(300, 375); }

    // Of the card's renderers, only the figure's draw.
    SceneObject& ShowFigureAlone(const std::string& card)
    {
        SceneObject& object = content.Load<Quillmoor::BaseCardConfig>("cards/" + card)
                                  .CardTemplate.Instantiate({.container = &world.ActiveScene().Services()})
                                  .Object();
        const auto figure = object.Find("Figure")->GetComponentsInChildren<Renderer>(true);
        for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) {
            renderer->SetEnabled(std::ranges::find(figure, renderer) != figure.end());
        }
        return object;
    }

    // The window on the screen, and a pixel more on every side for the edges of the art.
    Rect WindowOnScreen(const SceneObject& card) const
    {
        const SceneObject& face = *card.Find("CardFace");
        const auto onScreen = [&face](Vec2 point) {
            return Vec2(Camera::Main().WorldToScreenPoint(face.TransformPoint({point, 0})));
        };
        const Vec2 first = onScreen(WINDOW.min);
        const Vec2 second = onScreen(WINDOW.max);
        return {glm::min(first, second) - 1.0f, glm::max(first, second) + 1.0f};
    }

    // Whether the figure draws nothing outside the area.
    testing::AssertionResult DrawsWithin(const Rect& area)
    {
        const Bitmap picture = runtime.Screenshot();
        int outside = 0;
        Vec2 first;
        for (int row = 0; row < picture.height; ++row) {
            for (int x = 0; x < picture.width; ++x) {
                const Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(picture.height - row) - 0.5f);
                if (picture.At(x, row) != picture.At(0, 0) && !area.Contains(point) && outside++ == 0) {
                    first = point;
                }
            }
        }
        if (outside == 0) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << outside << " pixels past the window, the first at " << first.x << ", " << first.y;
    }

    SceneObject& camera = Make(R"({position: [0, 10, 0], rotation: [90, 0, 0],
        components: [Camera: {orthographic: true, frame: [4, 5], focusDistance: 10}]})");
};

// The hero lies knocked out for as long as a rescue takes, so she must keep within the picture on the way down too.
// The rest of the woodland folk fall as she does; an enemy among them is gone before it comes to rest.
TEST_F(CardFiguresTest, AKnockedOutFigureLiesWithinItsCardsWindow)
{
    const std::pair<std::string, bool> cards[] = {
        {"wren", true},    {"scientist", false}, {"scientist_beaten", false},
        {"archer", false}, {"doc", false},       {"shopkeeper", false},
    };
    for (const auto& [name, isWatchedFalling] : cards) {
        SCOPED_TRACE(name);
        SceneObject& card = ShowFigureAlone(name);
        const Rect window = WindowOnScreen(card);
        Pass(1);
        ASSERT_TRUE(DrawsWithin(window)) << "standing";

        card.Find("Figure")->GetComponent<Animator>()->SetBool(AnimatorKey("Alive"), false);
        for (int step = 1; step <= 100; ++step) {
            Step(2);
            if (isWatchedFalling || step == 100) {
                ASSERT_TRUE(DrawsWithin(window)) << static_cast<float>(step) * 2 * STEP << " s after the blow";
            }
        }
        card.Destroy();
    }
}

// Below half health the hero stands wounded for as long as the stage lasts, so that pose, and the fade into it, must
// keep within the picture as well as her standing one.
TEST_F(CardFiguresTest, AWoundedHeroStandsWithinHerCardsWindow)
{
    SceneObject& card = ShowFigureAlone("wren");
    const Rect window = WindowOnScreen(card);
    card.Find("Figure")->GetComponent<Quillmoor::CharacterInteractionController>()->SetHealthFactor(false);
    for (int step = 1; step <= 240; ++step) { // Longer than its slowest track, the tail's 3 s.
        Step(1);
        ASSERT_TRUE(DrawsWithin(window)) << static_cast<float>(step) * STEP << " s after the wound";
    }
}

} // namespace
