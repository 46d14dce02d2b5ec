// The playground scene, driven by the pointer.
#include "App/App.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Platform/VirtualPlatform.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using namespace Quillmoor;

namespace {

// Runs the whole application with the playground scene and works it through pointer clicks alone.
// Each click is followed by four frames, after which the tests read animator states, button
// visibility and the marker's place. The steps of the button test build on each other, since a
// figure stays dead until it is revived.
class PlaygroundTest : public testing::Test {
protected:
    PlaygroundTest()
    {
        // The result of the load is dropped, so the two steps after it are what brings the scene
        // up before a test looks for objects.
        app.GetWorld().LoadScene("playground").Forget();
        app.Step();
        app.Step();
    }

    SceneObject& Find(std::string_view path) { return *app.GetWorld().ActiveScene().Root().Find(path); }

    void Click(Vec2 point)
    {
        platform.GetPointer().MoveTo(point);
        platform.GetPointer().Press();
        platform.GetPointer().Release();
        for (int frame = 0; frame < 4; ++frame) {
            app.Step();
        }
    }

    // Declared before the app, which is built on it, so that it is constructed first and destroyed
    // last.
    VirtualPlatform platform;
    App app{platform};
};

TEST_F(PlaygroundTest, TheButtonsMoveEveryFigureAndNotTheMarker)
{
    // The second Hit comes after Kill and must change nothing. Reviving needs both names, as some
    // figures get up and others enter anew.
    const std::pair<std::string, std::set<std::string>> steps[] = {
        {"Hit", {"Hit"}},   {"Attack", {"Attack"}}, {"Enter", {"Enter"}},
        {"Kill", {"Dead"}}, {"Hit", {"Dead"}},      {"Alive", {"GetUp", "Enter"}},
    };
    for (const auto& [button, expected] : steps) {
        Click(Find("Panel/" + button).Position());
        // A set merges equal names, so a single expected entry means that every figure is in that
        // state.
        std::set<std::string> states;
        for (const auto* figure : Find("Figures").GetComponentsInChildren<CharacterInteractionController>()) {
            states.insert(figure->mainAnimator->StateName());
        }
        EXPECT_EQ(states, expected) << button;
        EXPECT_EQ(Find("Panel/Alive").IsActive(), expected.contains("Dead"));
        EXPECT_NE(Find("Panel/Kill").IsActive(), expected.contains("Dead"));
    }
    EXPECT_EQ(Find("ClickMarker").GetComponent<Animator>()->StateName(), "Hidden");
}

TEST_F(PlaygroundTest, TheMarkerLandsUnderThePointerThroughTheBlendedProjection)
{
    Camera& camera = Camera::Main();
    EXPECT_FLOAT_EQ(camera.ProjectionMatrix()[3][3], 0.5f); // 0 in perspective, 1 when orthographic.
    EXPECT_FALSE(camera.IsOrthographic());

    const Vec2 point(200, 600);
    Click(point);
    EXPECT_EQ(Find("ClickMarker").GetComponent<Animator>()->StateName(), "Clicked");
    // Projecting the marker back to the screen must give the clicked pixel, to within one.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(Find("ClickMarker").Position())), point), 1);
    EXPECT_TRUE(Find("Wren/GazeL").IsActive());
}

} // namespace
