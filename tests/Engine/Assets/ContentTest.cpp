// Strict loading of definitions and templates.
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Checks how content text becomes assets and scene objects, and which errors faulty text raises.
// Nut stands for a shared definition and Squirrel for a component that refers to one and to an
// object in its own tree. The fixture registers both types before it defines the content that uses
// them, and the tests load that content by name or build short texts through Make.
struct Nut final : Asset {
    enum class Shell { Soft, Hard };

    void DeclareFields(Fields& fields) override
    {
        fields("weight", weight);
        fields("shell", shell);
        fields("color", color);
        fields("size", size);
        fields.Optional("twin", twin);
    }

    int weight = 1;
    Shell shell = Shell::Soft;
    Color color;
    Vec2 size{1};
    const Nut* twin = nullptr;
};

struct Squirrel final : Component {
    void DeclareFields(Fields& fields) override
    {
        fields("nut", nut);
        // May be left out, unlike nut, whose absence is an error.
        fields.Optional("tail", tail);
    }

    const Nut* nut = nullptr;
    Ref<SceneObject> tail;
};

class ContentTest : public WorldTest {
protected:
    ContentTest()
    {
        types.AddAsset<Nut>("Nut");
        types.AddComponents<Squirrel>();
        // Names itself as its twin, which makes the smallest possible ring.
        content.Define("hazel", "{type: Nut, weight: 3, shell: Hard, color: '#ff000080', twin: hazel}");
        // The parameter hat is null by default, and a null entry in children adds no child.
        content.Define("squirrel", R"(
parameters: {nut: hazel, hat: ~}
name: Squirrel
layer: 9
components: [Squirrel: {nut: $nut, tail: Tail}]
children: [{name: Tail, position: [1, 0, 0]}, $hat])");
    }
};

TEST_F(ContentTest, DefinitionsLoadOnceAndMayFormRings)
{
    const Nut& nut = content.Load<Nut>("hazel");
    EXPECT_EQ(nut.weight, 3);
    EXPECT_EQ(nut.shell, Nut::Shell::Hard);
    // The last two digits are alpha: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(nut.color, (Color{1, 0, 0, 128.0f / 255}));
    // The ring closes on the same object, not on a second copy.
    EXPECT_EQ(nut.twin, &nut);
}

TEST_F(ContentTest, NestedTemplatesTakeParametersAndKeepTheirOwnReferences)
{
    const SceneObject& tree = Make(R"(
children:
  - squirrel
  - {template: squirrel, rotation: [0, 90, 0], with: {nut: {type: Nut, weight: 7}, hat: {name: Hat}}, children: [name: Bag]})");
    const std::vector<Squirrel*> squirrels = tree.GetComponentsInChildren<Squirrel>();

    ASSERT_EQ(squirrels.size(), 2u);
    EXPECT_EQ(squirrels[0]->nut->weight, 3);
    EXPECT_EQ(squirrels[1]->nut->weight, 7);
    EXPECT_EQ(squirrels[0]->Object().ChildCount(), 1);
    // The template's own children come first, Tail and then Hat, and the Bag given at the point of
    // use follows as number 2.
    EXPECT_EQ(squirrels[1]->Object().Child(2).Name(), "Bag");
    EXPECT_EQ(squirrels[1]->tail->Layer(), 9);
    // Each copy finds its own Tail. This one lies at x = 1 within a parent turned by 90 degrees
    // about Y, which brings it to -FORWARD; the other copy's is not turned.
    EXPECT_VECTOR_NEAR(squirrels[1]->tail->Position(), -FORWARD);
}

TEST_F(ContentTest, ErrorsNameTheFileTheLineAndTheKey)
{
    // Definitions may refer to each other in a ring, but a template within itself would never
    // finish building.
    content.Define("ring", "children: [ring]");
    const std::pair<std::string, std::string> cases[] = {
        {"colour: red", "test.yaml:2: colour: unknown key"},
        {"name: Twice", "test.yaml:2: name: this key is given twice"},
        {"position: [1, 2]", "test.yaml:2: position: expected a list of 3 numbers"},
        {"active: maybe", "test.yaml:2: active: expected true or false"},
        {"components: [Badger]", "test.yaml:2: Badger: there is no such component"},
        {"components: [Squirrel]", "test.yaml:2: nut: this must be given"},
        {"components: [Squirrel: {nut: walnut}]", "test.yaml:2: nut: there is no content named walnut"},
        {"components: [Squirrel: {nut: hazel, tail: Brush}]", "test.yaml:2: tail: there is no object named Brush"},
        {"components: [Squirrel: {nut: {type: Nut, weight: 1.5}}]", "test.yaml:2: weight: expected a whole number"},
        {"components: [Squirrel: {nut: {type: Nut, shell: Wet}}]", "test.yaml:2: shell: Wet is no Shell"},
        {"children: [{template: squirrel, with: {cap: 1}}]", "test.yaml:2: cap: squirrel has no such parameter"},
        {"children: [ring]", "the template contains itself"},
        {"children: [}", "test.yaml:2"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_RAISES(Make("name: Broken\n" + line), message);
    }
    EXPECT_EQ(world.ActiveScene().Root().ChildCount(), 0) << "Nothing half-built stays behind";
}

TEST_F(ContentTest, ABrokenSceneComesOutOfTheFrame)
{
    content.Define("first", "children: [{components: [Squirrel]}]");
    world.LoadScene("First").Forget();
    // The load was forgotten and no one awaits it, so its error must come out of the frame: the
    // Squirrel lacks its nut.
    EXPECT_THROW(Step(), ContentError);
}

} // namespace
