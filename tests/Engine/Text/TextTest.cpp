// Tags, line breaking, fitting, the typewriter, and what ends up on the screen.
#include "Engine/Text/Text.h"

#include "Engine/Core/Time.h"
#include "Engine/Text/Typewriter.h"
#include "Support/WorldTest.h"

#include <fmt/core.h>

namespace Engine {
namespace {

// One letter for each character: b, i, x for both, c for coloured, . for plain.
std::string Styles(const RichText& text)
{
    std::string styles;
    for (const RichCharacter& character : text.characters) {
        // Colour hides the other styles: a bold coloured character gives c, not b.
        styles += character.color    ? 'c'
                  : character.bold   ? (character.italic ? 'x' : 'b')
                  : character.italic ? 'i'
                                     : '.';
    }
    return styles;
}

TEST(RichText, TagsNestAndWhatIsNoTagStays)
{
    // Closing tags need not nest: in the first case </b> ends only the bold and leaves d italic. A
    // closing tag without an opening one vanishes, while a malformed tag stays as text, all eleven
    // characters of <color=#12>. The stray byte in the last case yields no character.
    const std::pair<const char*, const char*> cases[] = {
        {"a<b>ж<i>c</b>d</i>e", ".bxi."},
        {"<color=#ff0000>a<color=#00ff0080>b</color>c</color>d", "ccc."},
        {"a</b></color><b>b", ".b"},
        {"1 < 2 <b>>", "......b"},
        {"<color=#12>", "..........."},
        {"<>a<", "...."},
        {"a\xff", "."},
    };
    for (const auto& [markup, styles] : cases) {
        EXPECT_EQ(Styles(ParseRichText(markup)), styles) << markup;
    }

    const RichText text = ParseRichText("<color=#ff0000>a<shake><color=#00ff0000>b</color></shake>c<wiggle>de");
    EXPECT_EQ(text.characters[1].color, (Color{0, 1, 0, 0}));
    // Closing the inner colour brings back the outer red, where dropping all colour would leave c
    // plain.
    EXPECT_EQ(text.characters[2].color, (Color{1, 0, 0, 1}));
    ASSERT_EQ(text.customTags.size(), 2u);
    EXPECT_EQ(std::tie(text.customTags[0].begin, text.customTags[0].end), std::tuple(1u, 2u));
    // Ranges count characters without tags and leave out their end: shake covers b alone, 1 to 2.
    // The unclosed wiggle runs to the end of the text, d and e, 3 to 5.
    EXPECT_EQ(std::tie(text.customTags[1].begin, text.customTags[1].end), std::tuple(3u, 5u));
}

class TextTest : public WorldTest {
protected:
    Text& MakeText(const std::string& rect, const std::string& fields)
    {
        // In the format string a doubled brace prints one brace, so each triple wraps the given
        // fields in a pair of them.
        return *Make(fmt::format("components: [RectTransform: {{{}}}, Text: {{{}}}]", rect, fields))
                    .GetComponent<Text>();
    }

    // Without their white space, and with a bar between them.
    static std::u32string Lines(Text& text)
    {
        std::u32string lines;
        // Needs at least one glyph, so the text must not be empty or all white space.
        float baseline = text.Arranged().glyphs.front().pen.y;
        for (const PlacedGlyph& placed : text.Arranged().glyphs) {
            // Compares the baseline with the one before and stores the new one in the same step,
            // so a bar goes in exactly where the height changes.
            if (std::exchange(baseline, placed.pen.y) != placed.pen.y) {
                lines += U'|';
            }
            lines += text.Characters()[placed.glyph.character].code;
        }
        return lines;
    }
};

TEST_F(TextTest, LinesBreakWhereTheLanguageAllows)
{
    Text& text = MakeText("size: [100, 500]", "fontSize: 20");
    // A hyphen allows a break after it, and the no-break space keeps 12 with scrolls, so the line
    // breaks before the number.
    const std::pair<const char*, std::u32string> cases[] = {
        {"one two three four", U"onetwo|threefour"},
        {"a\nb", U"a|b"},
        {"светло-зелёный", U"светло-|зелёный"},
        {"give 12\u00a0scrolls", U"give|12scrolls"},
    };
    for (const auto& [words, lines] : cases) {
        text.SetText(words);
        EXPECT_EQ(Lines(text), lines) << words;
        EXPECT_TRUE(text.Arranged().fits) << words;
    }

    // With nowhere to break, the word is cut over several lines, and that counts as not fitting.
    text.SetText("Brombeerwaldabenteuer");
    EXPECT_GT(text.Arranged().lineCount, 1);
    EXPECT_FALSE(text.Arranged().fits);
}

TEST_F(TextTest, ShrinksRatherThanCutAWordButNotBelowItsLeastSize)
{
    Text& text = MakeText("size: [150, 80]", "fontSize: 30, minFontSize: 12, text: Fox");
    EXPECT_EQ(text.Arranged().fontSize, 30);

    text.SetText("Brombeerwaldrand");
    EXPECT_EQ(text.Arranged().lineCount, 1);
    // Between 141.8 and 150.2 in a box 150 wide: the word shrinks until it fits, but hardly
    // further.
    EXPECT_NEAR(text.Arranged().size.x, 146, 4.2);

    text.SetText(std::string(200, 'm'));
    EXPECT_EQ(text.Arranged().fontSize, 12);
    EXPECT_FALSE(text.Arranged().fits);
}

TEST_F(TextTest, TypewriterReportsEveryCharacterInGameTimeUntilCompleted)
{
    // The checks below agree with 0.1 s a character and 0.5 s after the comma in place of that:
    // the letter at 0.1, the comma at 0.2, the space at 0.7, then x, y and z at 0.8, 0.9 and 1.0.
    SceneObject& object =
        Make("components: [Text: {text: 'Я, <b>x</b>yz'}, Typewriter: {pauses: [{characters: ',', delay: 0.5}]}]");
    Typewriter& typewriter = *object.GetComponent<Typewriter>();
    const Text& text = *object.GetComponent<Text>();
    std::u16string heard;
    const Subscription subscription = typewriter.CharacterRendered().Subscribe([&](char16_t c) { heard += c; });

    typewriter.Play();
    Pass(0.09f);
    EXPECT_EQ(text.VisibleCharacters(), 0);
    Pass(0.6f);
    EXPECT_EQ(heard, u"Я,");

    // Playing while it already plays does not start over, or the first letter would be heard
    // again. The pause adds nothing either: 0.69 and 0.12 make 0.81, just past x.
    typewriter.Play();
    Time::SetScale(0);
    Pass(1);
    Time::SetScale(1);
    Pass(0.12f);
    EXPECT_EQ(heard, u"Я, x");
    EXPECT_EQ(text.VisibleCharacters(), 4);

    // Shows the rest at once but does not report it, so y and z are not heard.
    typewriter.Complete();
    Pass(1);
    EXPECT_EQ(heard, u"Я, x");
    EXPECT_GE(text.VisibleCharacters(), 6);

    heard.clear();
    typewriter.Play();
    Pass(0.99f);
    EXPECT_TRUE(typewriter.IsPlaying());
    Pass(0.02f);
    EXPECT_FALSE(typewriter.IsPlaying());
    EXPECT_EQ(heard, u"Я, xyz");
}

TEST_F(TextTest, AFigureIsDrawnCentredAtTheHeightOfCapitalsWithItsOutline)
{
    SceneObject& canvas = Make(R"(
components: [Canvas]
children: [components: [Text: {text: "0", fontSize: 200, color: "#ff0000", material: text/outlined}]])");
    const auto inkOf = [this](Pixel color) {
        const Bitmap picture = runtime.Screenshot();
        // Starts inside out, so the first matching pixel sets both corners. If none matches, max
        // stays at zero, which the last check relies on.
        Rect ink{Vec2(1e6f), Vec2(0)};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y) == color) {
                    // The far corner is the pixel's outer edge, so a single pixel at 5 spans 5 to
                    // 6 and has size 1.
                    ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
                }
            }
        }
        return ink;
    };

    const Rect figure = inkOf({255, 0, 0, 255});
    EXPECT_LT(glm::distance(figure.Center(), Vec2(640, 360)), 4);
    EXPECT_GT(figure.Size().y, 125); // An old-style zero is as low as an "o".
    // The outline reaches about 20 pixels past the figure above and below, 40 in all.
    EXPECT_NEAR(inkOf({0x2a, 0x1f, 0x2b, 255}).Size().y, figure.Size().y + 40, 3);

    canvas.GetComponentInChildren<Text>()->SetVisibleCharacters(0);
    EXPECT_EQ(inkOf({255, 0, 0, 255}).max, Vec2(0));
}

} // namespace
} // namespace Engine
