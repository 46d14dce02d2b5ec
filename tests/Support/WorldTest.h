// A fixture with an empty world on the virtual platform: the engine's services and the game's content, but no scene.
#pragma once

#include "App/App.h"
#include "App/Types/Types.h"
#include "Engine/Assets/Content.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Platform/VirtualPlatform.h"
#include "Engine/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>

// The statement must raise an error whose text contains `text`.
#define EXPECT_RAISES(statement, text)                                                                                 \
    do {                                                                                                               \
        try {                                                                                                          \
            statement;                                                                                                 \
            ADD_FAILURE() << #statement << " raised nothing";                                                          \
        } catch (const std::exception& raised) {                                                                       \
            EXPECT_PRED_FORMAT2(testing::IsSubstring, text, raised.what());                                            \
        }                                                                                                              \
    } while (false)

#define EXPECT_VECTOR_NEAR(a, b) EXPECT_LT(glm::distance(a, b), 1e-3f) << #a << " is not " << #b

class WorldTest : public testing::Test {
protected:
    static constexpr float STEP = 0.01f;

    explicit WorldTest(bool isHeard = false)
        : platform({.step = STEP, .isHeard = isHeard})
    {
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
        }
    }

    void Pass(float seconds) { Step(static_cast<int>(std::lround(seconds / STEP))); }

    // An object from an inline template, injected from the active scene's container.
    Engine::SceneObject& Make(const std::string& yaml = "name: Object")
    {
        const Engine::Template<> source(Engine::FieldValue(Engine::Data::Parse(yaml, "test.yaml"), "template"));
        return source.Instantiate({.container = &world.ActiveScene().Services()});
    }

    Engine::TypeRegistry types = Quillmoor::AllTypes();
    Engine::VirtualPlatform platform;
    // The two scenes are a test's to define, as "first" and "second".
    Engine::Runtime runtime{platform, types, Quillmoor::FindFolders(), {{"First", "first"}, {"Second", "second"}}};
    Engine::World& world = runtime.GetWorld();
    Engine::Content& content = world.GetContent();
};
