// A text follows the selected language while it is enabled.
#include "Game/Localization/TextLocalizator.h"

#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Switches the selected language and reads what a TextLocalizator has done to the Text beside it.
// The text starts out as "mine", so a test can tell whether the localizator has touched it.
class TextLocalizatorTest : public WorldTest {
protected:
    TextLocalizator& MakeLocalizator(const std::string& fields)
    {
        return *Make("components: [Text: {text: mine}, TextLocalizator: {" + fields + "}]")
                    .GetComponent<TextLocalizator>();
    }

    static void Select(const std::string& code) { Localization::Current().SetSelectedLocale({code}); }
};

TEST_F(TextLocalizatorTest, FollowsTheLanguageOnlyWhileEnabled)
{
    TextLocalizator& localizator = MakeLocalizator("localizedString: ui.pause.title");
    const Text& text = localizator.TextMesh();
    EXPECT_EQ(text.GetText(), "Paused");
    Select("ru");
    EXPECT_EQ(text.GetText(), "Пауза");

    // While inactive the text ignores the switch to Spanish and stays Russian.
    localizator.Object().SetActive(false);
    Select("es");
    EXPECT_EQ(text.GetText(), "Пауза");
    // A newly set string is applied even while inactive, in the language selected at that moment.
    localizator.SetLocalizedString({"ui.menu.quit"});
    EXPECT_EQ(text.GetText(), "Salir");
    Select("de");
    // Enabling catches up with the switch to German that was missed.
    localizator.Object().SetActive(true);
    EXPECT_EQ(text.GetText(), "Beenden");
}

TEST_F(TextLocalizatorTest, AnUnsetReferenceLeavesItsPartAlone)
{
    // The first has only a font and the second only a material. Neither has a string, so both must
    // keep "mine".
    const Text& byFont = MakeLocalizator("localizedFontAsset: {default: text/body, ru: text/heading}").TextMesh();
    const Text& byMaterial = MakeLocalizator("localizedFontMaterial: text/outlined").TextMesh();
    EXPECT_EQ(byFont.GetFont().Name(), "text/body");

    Select("ru");
    EXPECT_EQ(byFont.GetText(), "mine");
    EXPECT_EQ(byFont.GetFont().Name(), "text/heading");
    EXPECT_EQ(byFont.GetFontMaterial(), nullptr);
    EXPECT_EQ(byMaterial.GetFont().Name(), "text/body");
    EXPECT_EQ(byMaterial.GetFontMaterial()->Name(), "text/outlined");
}

} // namespace
} // namespace Quillmoor
