// What <shake> and <wiggle> do to a text's vertices.
#include "Game/TextEffects/JitterTextEffects.h"

#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"
#include "Game/Common.h"
#include "Game/TextEffects/SimpleHash.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Checks the vertex offsets that the two effects add to a text, by laying out the same letters
// with and without markup and subtracting. The expected offsets come from SimpleHash, the sine for
// x and the cosine for y, so they can be worked out exactly instead of being merely bounded.
// Effects are defined as content first, because the tags in the markup find them there.
class JitterTextEffectsTest : public WorldTest {
protected:
    JitterTextEffectsTest()
    {
        content.Define("text/shake", "{type: Text Effects/Shake, frequency: [2, 5], amplitude: [3, 4]}");
        content.Define("text/wiggle", "{type: Text Effects/Wiggle}");
    }

    // How far each vertex of "ab c d" lies from its plain place.
    std::vector<Vec2> Offsets(const std::string& markup)
    {
        // The spaces get no vertices, so the four letters give 16: a has 0 to 3, b 4 to 7, c 8 to
        // 11 and d 12 to 15.
        Text& plain = *Make("components: [Text: {text: ab c d}]").GetComponent<Text>();
        Text& moved = *Make("components: [Text: {text: '" + markup + "'}]").GetComponent<Text>();
        plain.UpdateVertices();
        moved.UpdateVertices();
        moved.UpdateVertices(); // Offsets must not pile up.
        std::vector<Vec2> offsets;
        std::ranges::transform(moved.Vertices(), plain.Vertices(), std::back_inserter(offsets), std::minus());
        return offsets;
    }

    static Vec2 Jitter(int x, int y) { return {std::sin(SimpleHash::GetHash(x)), std::cos(SimpleHash::GetHash(y))}; }
};

TEST_F(JitterTextEffectsTest, ShakeMovesWholeCharactersInStepsOfRealTime)
{
    // With the scale at 0 only real time moves on, so a shake driven by game time would still be
    // at its first step.
    Time::SetScale(0);
    Pass(0.7f);
    const std::vector<Vec2> offsets = Offsets("a<shake>b c</shake> d");
    ASSERT_EQ(offsets.size(), 16u);
    for (int vertex = 0; vertex < 16; ++vertex) {
        // Rounds down to the letter's first vertex, so all four corners share one offset: vertex 6
        // gives 6 / 4 * 4 = 4.
        const int base = vertex / 4 * 4;
        const bool isTagged = base == 4 || base == 8;
        // After 0.7 seconds the frequencies 2 and 5 have made 1.4 and 3.5 changes, so the whole
        // steps 1 and 3 are added to the hash inputs. The amplitude then scales x by 3 and y by 4.
        EXPECT_VECTOR_NEAR(offsets[vertex], isTagged ? Jitter(base + 1, base + 3) * Vec2(3, 4) : Vec2(0));
    }
}

TEST_F(JitterTextEffectsTest, WiggleMovesEachCornerAndWithoutAFrequencyStaysStill)
{
    Pass(3);
    const std::vector<Vec2> offsets = Offsets("ab c <wiggle>d");
    for (int vertex = 0; vertex < 16; ++vertex) {
        // The vertex's own number is hashed, so corners move apart, and the three seconds passed
        // add nothing to it.
        EXPECT_VECTOR_NEAR(offsets[vertex], vertex >= 12 ? Jitter(vertex, vertex) : Vec2(0));
    }
}

TEST_F(JitterTextEffectsTest, AFrequencyBeyondAnyScreenIsRefusedAtLoad)
{
    // The limit applies to the size of the number, whatever its sign: -1e30 is refused while -1000
    // loads below. 1e300 is too big for a float but must still be reported as too fast, not as
    // something other than a number.
    const std::pair<std::string, std::string> cases[] = {
        {"[1001, 5]", "text/odd0.yaml:1: frequency: expected no more than 1000 changes a second"},
        {"[2, -1e30]", "text/odd1.yaml:1: frequency: expected no more than 1000 changes a second"},
        {"[1e300, 0]", "text/odd2.yaml:1: frequency: expected no more than 1000 changes a second"},
        {"[.inf, 5]", "text/odd3.yaml:1: frequency: expected a number"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        // A name of its own for each case makes the path in the expected message match.
        const std::string name = "text/odd" + std::to_string(i);
        content.Define(name, "{type: Text Effects/Wiggle, frequency: " + cases[i].first + "}");
        EXPECT_RAISES(content.Load<WiggleTextEffectSo>(name), cases[i].second);
    }
    content.Define("text/fastest", "{type: Text Effects/Shake, frequency: [1000, -1000]}");
    EXPECT_NO_THROW(content.Load<ShakeTextEffectSo>("text/fastest"));
}

} // namespace
} // namespace Quillmoor
