// Saved runs that no game would write, but that are accepted: each is played to the end of its chapter.
#include "Run/Batch.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <limits>

namespace Quillmoor::Playtest {
namespace {

// Extreme but well-formed saves go through the same door as ordinary ones. RecordOf turns a row of
// SAVES into JSON, the test stores that text under slot_0 in a virtual platform's preferences, and
// PlayBatch then works on the same data folder and presses Continue. The store must come before
// the batch, or there would be nothing to continue. One continued run, one finished run and no
// errors are expected from a row.
constexpr int MOST = std::numeric_limits<int>::max();
constexpr int LEAST = std::numeric_limits<int>::min();

// At the entry of the first chapter, where the tutorials expect a wounded hero with an empty hand.
struct OddSave {
    const char* name;
    int health = 12;
    int armor = 0;
    int toxicity = 0;
    int maxToxicity = 6;
    const char* items = "";
    int gold = 3;
};

// Health is written with a fixed maximum of 15, so the default 12 is a wounded hero and 15 a
// healthy one. PointIndex -1 puts the hero before the first point.
std::string RecordOf(const OddSave& save)
{
    const auto stat = [](int current, int max) {
        return fmt::format(R"({{"<Current>k__BackingField":{},"<Max>k__BackingField":{}}})", current, max);
    };
    // Doubled braces come out as single ones. The items go in unquoted and unescaped, so they must
    // be comma-separated JSON objects; an empty text gives an empty list.
    return fmt::format(R"({{"Map":{{"PointIndex":-1,"PointsVariants":[0,0,0,0]}},"Money":{},)"
                       R"("CharacterStats":{{"Health":{},"Armor":{},"Toxicity":{}}},"Inventory":{{"Items":[{}]}}}})",
                       save.gold, stat(save.health, 15), save.armor, stat(save.toxicity, save.maxToxicity), save.items);
}

class OddSavesJourney : public testing::TestWithParam<OddSave> {};

TEST_P(OddSavesJourney, TheChapterCanBeFinished)
{
    VirtualPlatform folder;
    folder.GetPreferences().SetString("slot_0", RecordOf(GetParam()));

    const Report report = PlayBatch({.chapters = 1,
                                     .minutes = 30,
                                     .pressesContinue = true,
                                     .device = {.dataFolder = folder.DataFolder(), .step = 0.05f}});
    EXPECT_EQ(report.continued, 1);
    EXPECT_EQ(report.finished, 1);
    EXPECT_EQ(report.errors, 0);
}

// The durabilities are spelled out because the items are plain text: 2147483647 equals MOST and
// -2147483648 equals LEAST.
const OddSave SAVES[] = {
    {.name = "FullHealthAndHand",
     .health = 15,
     .items = R"({"CardID":13},{"CardID":13},{"CardID":13},{"CardID":13},{"CardID":13})"},
    {.name = "OutlastsTheAmbush", .armor = MOST, .items = R"({"CardID":4,"Durability":2147483647})", .gold = MOST},
    {.name = "EverythingBelowZero",
     .armor = LEAST,
     .toxicity = LEAST,
     .maxToxicity = LEAST,
     .items = R"({"CardID":4,"Durability":-2147483648})",
     .gold = LEAST},
};

// The row names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(, OddSavesJourney, testing::ValuesIn(SAVES), [](const auto& save) { return save.param.name; });

} // namespace
} // namespace Quillmoor::Playtest
