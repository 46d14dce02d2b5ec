// Names may shrink only so far, so a translation can be too long for its card.
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

using CardNamesTest = WorldTest;

TEST_F(CardNamesTest, EveryNameFitsItsCardInEveryLanguage)
{
    Text& title = *Make("templates/cards/empty").Find("Title")->GetComponent<Text>();
    Step();

    Localization& localization = Localization::Current();
    for (const Locale& locale : localization.AvailableLocales()) {
        localization.SetSelectedLocale(locale);
        for (const auto& file : std::filesystem::directory_iterator(content.Folder() / "cards")) {
            title.SetText(content.Load<BaseCardConfig>("cards/" + file.path().stem().string()).CardName.Value());
            EXPECT_TRUE(title.Arranged().fits) << title.GetText();
        }
    }
}

} // namespace
} // namespace Quillmoor
