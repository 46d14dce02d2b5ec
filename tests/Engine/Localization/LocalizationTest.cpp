// Languages, look-ups, and the two checks on the string tables.
#include "Engine/Localization/Localization.h"

#include "App/App.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Support/WorldTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using LocalizationTest = WorldTest;

// Covers the choice of language, the look-up of texts, and the checks that compare string tables
// with their use and with each other. The look-ups and the key check run inside the engine,
// against the game's baked texts or a small world. The last test writes its own tables and runs
// the build's shell script on them.
TEST_F(LocalizationTest, StartsInTheSystemsLanguageOrElseInTheFirst)
{
    for (const auto& [system, title] : {std::pair{"ru", "Пауза"}, {"es", "Pausa"}, {"fr", "Paused"}, {"", "Paused"}}) {
        const VirtualPlatform device({.language = system});
        Localization localization(Quillmoor::FindFolders().baked / "locale", content, device);
        EXPECT_EQ(localization.Translate({"ui.pause.title"}), title);
    }
}

TEST_F(LocalizationTest, FillsArgumentsAndLetsAnUnknownKeyStandForItself)
{
    // The extra brackets are needed because the macro would take the comma inside the braces for
    // one between its own arguments.
    EXPECT_EQ((LocalizedString{"map.chapter", {"IV"}}.Value()), "Chapter IV");

    // Has to exist before the look-up in order to catch its message.
    const Log::Capture log;
    EXPECT_EQ(LocalizedString{"nowhere.nothing"}.Value(), "nowhere.nothing");
    EXPECT_TRUE(log.Contains("nowhere.nothing"));
}

TEST_F(LocalizationTest, NamesUnknownAndUnusedKeys)
{
    Make("components:\n  - Text\n  - TextLocalizator: {localizedString: ui.pause.title}");
    // An inactive object is checked too. Its localizator is on the second line of this text, hence
    // test.yaml:2 in the report.
    Make("active: false\ncomponents: [TextLocalizator: {localizedString: ui.typo}]");
    const std::vector<std::string> problems = Localization::Current().CheckKeys();
    EXPECT_THAT(problems, Contains("test.yaml:2: ui.typo: there is no such text"));
    EXPECT_THAT(problems, Contains(HasSubstr("ui.pause.resume: nothing uses")));
    EXPECT_THAT(problems, Not(Contains(HasSubstr("ui.pause.title"))));
}

TEST_F(LocalizationTest, TheBuildRefusesTranslationsThatDisagree)
{
    const std::filesystem::path folder = platform.DataFolder() / "locale";
    const auto write = [&folder](const std::string& language, const std::string& entry) {
        // The entry with the empty msgid is the header of a PO file; it declares the charset of
        // the texts that follow.
        ReplaceFile(folder / language / "t.po",
                    "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + entry + "\n");
    };
    write("en", R"(msgid "t.a" msgstr "<b>{0}</b> of {1}")");

    // A translation may reorder the arguments and be split over several strings. It is refused if
    // it drops {1}, leaves a tag open, is empty, or has a key the English table lacks.
    const std::pair<const char*, bool> cases[] = {
        {R"(msgid "t.a" msgstr "{1}: \n" "<b>{0}</b>")", true}, {R"(msgid "t.a" msgstr "<b>{0}</b> von {0}")", false},
        {R"(msgid "t.a" msgstr "<b>{0} von {1}")", false},      {R"(msgid "t.a" msgstr "")", false},
        {R"(msgid "t.b" msgstr "<b>{0}</b> von {1}")", false},
    };
    const std::string command =
        fmt::format("'{0}/../tools/bake/check-translations.sh' '{1}' t '{1}/keys.txt' 2>/dev/null",
                    Quillmoor::FindFolders().content.string(), folder.string());
    for (const auto& [german, isAccepted] : cases) {
        write("de", german);
        // A shell that cannot find the script also returns non-zero, so the accepted case shows
        // that the refusals come from a working check.
        EXPECT_EQ(std::system(command.c_str()) == 0, isAccepted) << german;
    }
}

} // namespace
} // namespace Engine
