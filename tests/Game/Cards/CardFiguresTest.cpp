// The figures as they stand, reel, fall and get up in their cards' windows.
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"
#include "Support/ServicesTest.h"

#include <algorithm>
#include <sstream>

using namespace Engine;

namespace {

// Where a figure may draw on every card face, in the face's units. Its 220 x 300 sheet draws the window from 15 to
// 205 across and from 15 to 207 down, with an outline 4.5 wide, so across and below the frame ends with the window's
// outline. Heads and ears rise over the window's top, as they do standing, but never past the card's own edge, the top
// of the sheet.
constexpr Rect FRAME{{-0.9725f, -0.5925f}, {0.9725f, 1.5f}};

// Every motion that a card's figure plays where it stands, from the fade into it to its rest. A strike's lunge towards
// its target leaves the card by design, and is not among them.
enum class Motion {
    Idle,         // One turn of its slowest track.
    Wounded,      // The hero below half health: the fade into her wounded idle, and a turn of it.
    Healed,       // And back to her idle.
    Hit,          // An enemy reeling from a blow that it survives, and back to its idle.
    Blow,         // The blow that beats it, to rest.
    WoundedBlow,  // The hero's, from her wounded idle.
    GetUp,        // The hero getting up into her idle.
    WoundedGetUp, // And into her wounded one, as in the rescue.
};

const char* Name(Motion motion)
{
    constexpr const char* NAMES[] = {"idle", "wounded",      "healed", "hit",
                                     "blow", "wounded blow", "get up", "wounded get up"};
    return NAMES[static_cast<int>(motion)];
}

struct Row {
    const char* card;
    Motion motion;
};

// The scrap, each with its own idle, reels from a hit, and topples from the blow that beats it.
constexpr const char* SCRAP[] = {
    "leaky_cell", "button_cell", "nine_volt",    "battery_pack", "power_cell", "magnet",
    "rust_can",   "sludge",      "flicker_bulb", "fume_flask",   "toxic_drum", "spring_coil",
};

std::vector<Row> Rows()
{
    std::vector<Row> rows{
        {"wren", Motion::Idle},         {"wren", Motion::Wounded},     {"wren", Motion::Healed},
        {"wren", Motion::Blow},         {"wren", Motion::WoundedBlow}, {"wren", Motion::GetUp},
        {"wren", Motion::WoundedGetUp}, {"scientist", Motion::Idle},   {"scientist", Motion::Hit},
        {"scientist", Motion::Blow},
    };
    // The other woodland folk only stand and talk, but they share the hero's fall.
    for (const char* folk : {"archer", "doc", "shopkeeper", "scientist_beaten"}) {
        rows.push_back({folk, Motion::Idle});
        rows.push_back({folk, Motion::Blow});
    }
    for (const char* scrap : SCRAP) {
        for (const Motion motion : {Motion::Idle, Motion::Hit, Motion::Blow}) {
            rows.push_back({scrap, motion});
        }
    }
    return rows;
}

class CardFiguresTest : public ServicesTest {
protected:
    // Room around even the hero's card, half as large again, to see how far a figure strays.
    CardFiguresTest() { platform.GetScreen().Resize(375, 480); }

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

    // The frame on the screen, and a pixel more on every side for the edges of the art.
    Rect FrameOnScreen(const SceneObject& card) const
    {
        const SceneObject& face = *card.Find("CardFace");
        const auto onScreen = [&face](Vec2 point) {
            return Vec2(Camera::Main().WorldToScreenPoint(face.TransformPoint({point, 0})));
        };
        const Vec2 first = onScreen(FRAME.min);
        const Vec2 second = onScreen(FRAME.max);
        return {glm::min(first, second) - 1.0f, glm::max(first, second) + 1.0f};
    }

    // How far the figure draws past the area on each side, in pixels: 0 within it.
    struct Stray {
        float left = 0;
        float right = 0;
        float below = 0;
        float above = 0;

        bool Any() const { return left > 0 || right > 0 || below > 0 || above > 0; }
        void Widen(const Stray& other)
        {
            left = std::max(left, other.left);
            right = std::max(right, other.right);
            below = std::max(below, other.below);
            above = std::max(above, other.above);
        }
    };

    Stray DrawnPast(const Rect& area)
    {
        const Bitmap picture = runtime.Screenshot();
        const Pixel background = picture.At(0, 0);
        int left = picture.width;
        int right = -1;
        int top = picture.height;
        int bottom = -1;
        for (int row = 0; row < picture.height; ++row) {
            const Pixel* pixels = &picture.At(0, row);
            for (int x = 0; x < picture.width; ++x) {
                if (pixels[x] != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, row);
                    bottom = std::max(bottom, row);
                }
            }
        }
        if (right < 0) {
            return {};
        }
        // The centres of the outermost pixels drawn, upwards from the bottom of the screen.
        const auto centre = [](int pixel) { return static_cast<float>(pixel) + 0.5f; };
        const float height = static_cast<float>(picture.height);
        return {std::max(0.0f, std::ceil(area.min.x - centre(left))),
                std::max(0.0f, std::ceil(centre(right) - area.max.x)),
                std::max(0.0f, std::ceil(area.min.y - (height - centre(bottom)))),
                std::max(0.0f, std::ceil(height - centre(top) - area.max.y))};
    }

    // Brings the figure to where the motion starts, and sets it going.
    void Prepare(Quillmoor::CharacterInteractionController& figure, bool isEnemy, Motion motion)
    {
        const auto beat = [&figure, isEnemy] {
            if (isEnemy) { // As an enemy's card takes its last damage.
                figure.TriggerHitAnimation();
            } else { // As the hero's card shows her at no health.
                figure.SetHealthFactor(false);
            }
            figure.ToggleOnAlive(false);
        };
        switch (motion) {
        case Motion::Idle:
            break;
        case Motion::Wounded:
            figure.SetHealthFactor(false);
            break;
        case Motion::Healed:
            figure.SetHealthFactor(false);
            Pass(1);
            figure.SetHealthFactor(true);
            break;
        case Motion::Hit:
            figure.TriggerHitAnimation();
            break;
        case Motion::Blow:
            beat();
            break;
        case Motion::WoundedBlow:
            figure.SetHealthFactor(false);
            Pass(1);
            beat();
            break;
        case Motion::GetUp:
        case Motion::WoundedGetUp:
            beat();
            Pass(2);
            figure.SetHealthFactor(motion == Motion::GetUp);
            figure.ToggleOnAlive(true);
            break;
        }
    }

    // How long the motion is watched, to a second after it has come to rest.
    static float Watched(Motion motion)
    {
        switch (motion) {
        case Motion::Idle:
            return 8.4f; // The hero's right ear turns in 8.3 s.
        case Motion::Wounded:
            return 3.5f; // Her tail turns in 3 s.
        case Motion::Healed:
        case Motion::Hit:
            return 1;
        // An enemy flinches half a second before its card flies off, but one that an arrow fells in the rescue lies
        // a second or more on its card, so the fall is watched to its rest. Where a card goes once it has left the
        // board is no matter for its figure.
        case Motion::Blow:
        case Motion::WoundedBlow:
        case Motion::GetUp:
        case Motion::WoundedGetUp:
            return 2;
        }
        return 0;
    }

    SceneObject& camera = Make(R"({position: [0, 10, 0], rotation: [90, 0, 0],
        components: [Camera: {orthographic: true, frame: [5, 6.4], focusDistance: 10}]})");
};

// Sampled at twice the rate of a slow screen, for as long as each motion lasts.
TEST_F(CardFiguresTest, EveryFigureKeepsWithinItsCardInEveryMotion)
{
    for (const auto& [name, motion] : Rows()) {
        SCOPED_TRACE(std::string(name) + ", " + Name(motion));
        SceneObject& card = ShowFigureAlone(name);
        const Rect frame = FrameOnScreen(card);
        auto& figure = *card.Find("Figure")->GetComponent<Quillmoor::CharacterInteractionController>();
        Pass(1);
        Prepare(figure, card.GetComponent<Quillmoor::EnemyCard>() != nullptr, motion);

        Stray worst;
        int strayFrames = 0;
        float firstStray = -1;
        const int steps = static_cast<int>(std::lround(Watched(motion) / (2 * STEP)));
        for (int step = 0; step <= steps; ++step) {
            const Stray stray = DrawnPast(frame);
            if (stray.Any()) {
                firstStray = firstStray < 0 ? static_cast<float>(step) * 2 * STEP : firstStray;
                ++strayFrames;
                worst.Widen(stray);
            }
            Step(2);
        }
        EXPECT_EQ(strayFrames, 0) << "from " << firstStray << " s in, up to " << worst.above << " px above, "
                                  << worst.below << " below, " << worst.left << " left and " << worst.right
                                  << " right of the frame";
        card.Destroy();
    }
}

// Every motion that ends in her idle, as her card, the rescue and the map's pawn (the same figure) set it going.
struct Return {
    const char* state;
    void (*begin)(Quillmoor::CharacterInteractionController&);
    float endsAt = 0; // When `end` is called, if it is given.
    void (*end)(Quillmoor::CharacterInteractionController&) = nullptr;
};

constexpr Return RETURNS[] = {
    {"GetUp", [](auto& figure) { figure.ToggleOnAlive(true); }},
    {"Attack", [](auto& figure) { figure.TriggerAttackAnimation(); }},
    {"Hit", [](auto& figure) { figure.TriggerHitAnimation(); }},
    {"Enter", [](auto& figure) { figure.TriggerEnterAnimation(); }},
    {"Run", [](auto& figure) { figure.ToggleRunning(true); }, 1.1f, [](auto& figure) { figure.ToggleRunning(false); }},
};

// Below half health she looks worried in every frame of whatever she does, from its first, and comes to rest in her
// wounded idle without passing through the other, after a motion as long as when she is well; above it, she never looks
// so. A state that lasts one frame lasts longer on a slow screen, so the frames are those of a quick one, a common one
// and a slow one.
TEST_F(CardFiguresTest, TheHeroWearsTheFaceOfHerHealthInEveryMotionAndRestsInItsIdle)
{
    for (const float frame : {0.01f, 1.0f / 60, 0.04f}) {
        for (const auto& [state, begin, endsAt, end] : RETURNS) {
            long framesInMotionWhenWell = 0;
            for (const bool isHealthy : {true, false}) {
                SCOPED_TRACE(std::string(state) + (isHealthy ? ", well" : ", wounded") + ", frames of " +
                             std::to_string(frame) + " s");
                const char* idle = isHealthy ? "Idle" : "HurtIdle";
                SceneObject& card = ShowFigureAlone("wren");
                SceneObject& figureObject = *card.Find("Figure");
                auto& figure = *figureObject.GetComponent<Quillmoor::CharacterInteractionController>();
                Animator& animator = *figureObject.GetComponent<Animator>();
                const auto shows = [&figureObject](const char* part) { return figureObject.Find(part)->IsActive(); };
                const bool getsUp = std::string_view(state) == "GetUp";
                if (getsUp) { // She lies knocked out first, at no health, and is healed.
                    figure.SetHealthFactor(false);
                    figure.ToggleOnAlive(false);
                    Pass(2);
                }
                figure.SetHealthFactor(isHealthy);
                Pass(1);
                ASSERT_EQ(animator.StateName(), getsUp ? "Dead" : idle);

                Time::SetScale(frame / STEP);
                begin(figure);
                std::vector<std::string> states;
                long framesInMotion = 0;
                int wrongFaces = 0;
                std::string firstWrong;
                const int frames = static_cast<int>(std::lround((endsAt + 2) / frame));
                for (int i = 1; i <= frames; ++i) {
                    if (end && i == static_cast<int>(std::lround(endsAt / frame))) {
                        end(figure);
                    }
                    Step();
                    animator.Pose(); // As for a frame that is drawn.
                    if (states.empty() || states.back() != animator.StateName()) {
                        states.push_back(animator.StateName());
                    }
                    framesInMotion += animator.StateName() == state ? 1 : 0;
                    const bool isRight = isHealthy ? !shows("BrowsWorried")
                                                   : shows("BrowsWorried") && !shows("Brows") && !shows("Mouth");
                    if (!isRight && wrongFaces++ == 0) {
                        firstWrong = std::to_string(static_cast<float>(i) * frame) + " s in, in " + states.back();
                    }
                }
                Time::SetScale(1);

                std::ostringstream seen;
                for (const std::string& name : states) {
                    seen << name << " ";
                }
                EXPECT_EQ(states.front(), state) << seen.str();
                EXPECT_EQ(states.back(), idle) << seen.str();
                EXPECT_EQ(std::ranges::count(states, isHealthy ? "HurtIdle" : "Idle"), 0) << seen.str();
                if (isHealthy) {
                    framesInMotionWhenWell = framesInMotion;
                } else {
                    EXPECT_EQ(framesInMotion, framesInMotionWhenWell) << seen.str();
                }
                EXPECT_EQ(wrongFaces, 0) << "frames with the face of the other health, from " << firstWrong
                                         << ", through " << seen.str();
                card.Destroy();
            }
        }
    }
}

} // namespace
