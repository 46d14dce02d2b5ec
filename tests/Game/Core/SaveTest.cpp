// The saved run: its stored form, and what continuing makes of damaged and ill-fitting records.
#include "Engine/Core/Log.h"
#include "Game/Core/Save/SaveData.h"
#include "Game/Core/Save/SaveService.h"
#include "Game/Core/SessionService.h"
#include "Support/ServicesTest.h"

using namespace Quillmoor;

namespace {

// A worn twig, rowan berries, and the flint axe still locked.
const std::string RUN = R"({"Version":"0.0.0","Map":{"LocationIndex":0,"LocationVariantIndex":0,"PointIndex":1,)"
                        R"("PointsVariants":[0,0,0,0],"PointPathIndex":2},"CharacterStats":{"Health":)"
                        R"({"<Current>k__BackingField":7,"<Max>k__BackingField":10},"Armor":2,"Toxicity":)"
                        R"({"<Current>k__BackingField":1,"<Max>k__BackingField":5}},"Inventory":{"Items":)"
                        R"([{"CardID":0,"Durability":2},{"CardID":7}]},"LockedCards":{"Cards":[{"CardID":2}]},)"
                        R"("Money":12,"Dynamic":{"Values":{"keyData":[0],"valueData":[1]}}})";

// Works on a copy of RUN and replaces the first match only. The part must occur in RUN: otherwise
// find gives npos and replace throws std::out_of_range.
std::string RunWith(const std::string& part, const std::string& replacement)
{
    return std::string(RUN).replace(RUN.find(part), part.size(), replacement);
}

class SaveTest : public ServicesTest {
protected:
    // What is stored after continuing from the text and saving again.
    std::string ContinueAndSave(const std::string& text)
    {
        // The text goes straight into the store, past the service, so whatever differs in the
        // returned text was changed by reading the run and writing it again.
        store.SetString("slot_0", text);
        saves.ContinueGame();
        saves.SaveGame();
        return store.GetString("slot_0");
    }

    SaveService& saves = Get<SaveService>();
    SessionService& session = Get<SessionService>();
    int continued = 0;
    // Counts the runs that were really continued. It uses session and continued, so it is declared
    // after both.
    Subscription counting = session.StateFinished().Subscribe([this] { ++continued; });
};

TEST_F(SaveTest, ARunComesBackLetterForLetter)
{
    EXPECT_FALSE(saves.CanContinueGame());
    EXPECT_EQ(ContinueAndSave(RUN), RUN);
    // This tells only that something is stored, not that it can be read: the damaged records below
    // give true as well.
    EXPECT_TRUE(saves.CanContinueGame());
    EXPECT_EQ(continued, 1);

    const SaveData data = session.GetSaveData();
    EXPECT_EQ(data.Map, (MapData{0, 0, 1, {0, 0, 0, 0}, 2}));
    // The pairs here hold the maximum first, while the stored text has the current value first:
    // Current 7 and Max 10 become {10, 7}.
    EXPECT_EQ(data.CharacterStats, (CharacterStatsData{{10, 7}, 2, {5, 1}}));
    EXPECT_EQ(Get<DynamicDataService>().Get(DynamicDataKey::HasResonator, 0), 1);
}

TEST_F(SaveTest, ARecordThatCannotBePlayedIsLoggedAndLeftAlone)
{
    // Each record breaks one thing. The 100,000 brackets would exhaust the stack of a parser that
    // recurses without a limit, and 2147483648 is one more than a 32-bit int holds. PointsVariants
    // has four entries, so PointIndex 4 is one past the end, while -2 lies below the -1 of a run
    // just begun. The repeated card 7 makes six items, and that rejects the whole record instead
    // of dropping the surplus.
    const std::string records[] = {
        "",
        "null",
        "[]",
        "{}",
        "not json",
        RUN.substr(0, RUN.size() / 2),
        std::string(100'000, '['),
        RunWith(R"("Money":12)", R"("Money":"12")"),
        RunWith(R"("Money":12)", R"("Money":1.5)"),
        RunWith(R"("Money":12)", R"("Money":2147483648)"),
        RunWith(R"("LocationVariantIndex":0)", R"("LocationVariantIndex":1)"),
        RunWith(R"("LocationIndex":0)", R"("LocationIndex":1)"),
        RunWith(R"("LocationIndex":0)", R"("LocationIndex":-1)"),
        RunWith(R"("PointIndex":1)", R"("PointIndex":4)"),
        RunWith(R"("PointIndex":1)", R"("PointIndex":-2)"),
        RunWith("[0,0,0,0]", "[0,0,0]"),
        RunWith("[0,0,0,0]", "[0,0,0,9]"),
        RunWith("[0,0,0,0]", "[0,0,0,-1]"),
        RunWith(R"(Field":7)", R"(Field":0)"),
        RunWith(R"(Field":10)", R"(Field":0)"),
        RunWith(R"({"CardID":7})", R"({"CardID":7},{"CardID":7},{"CardID":7},{"CardID":7},{"CardID":7})"),
        RunWith(R"({"CardID":7})", "7"),
    };
    // A copy and not a reference, since a reference would follow the very changes that the last
    // check looks for.
    const MapData before = session.SessionNavigator().Data();
    for (const std::string& record : records) {
        // Cut to 500 characters because one of the records is 100,000 long.
        SCOPED_TRACE(record.substr(0, 500));
        // A new capture for each record, so that a line logged for an earlier one can't satisfy
        // the check.
        const Log::Capture log;
        store.SetString("slot_0", record);
        saves.ContinueGame();
        EXPECT_TRUE(log.Contains("The saved run could not be read"));
        EXPECT_TRUE(saves.CanContinueGame());
        EXPECT_EQ(store.GetString("slot_0"), record);
    }
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(session.SessionNavigator().Data(), before);
}

TEST_F(SaveTest, WhatMeansNothingIsDropped)
{
    const std::string flag = R"("keyData":[0],"valueData":[1])";
    // A value that means nothing is dropped by itself and the rest of the run is kept. With keys
    // [0,0] and values [0,1,5] the later entry for key 0 wins, giving 1, and the 5 has no key and
    // goes. Keys without any values leave both lists empty. A durability on card 7 is not written
    // back, and a lost version is filled in again.
    const std::pair<std::string, std::string> cases[] = {
        // No card, no card again, and the hero.
        {RunWith(R"({"CardID":7})", R"({"CardID":-1},{"CardID":999},{"CardID":15},{"CardID":7})"), RUN},
        {RunWith(R"({"CardID":7})", R"({"CardID":7,"Durability":3})"), RUN},
        {RunWith(R"({"CardID":2})", R"({"CardID":2},{"CardID":999},{"CardID":2})"), RUN},
        {RunWith(R"("Version":"0.0.0")", R"("Unknown":[1])"), RUN},
        {RunWith(flag, R"("keyData":[0,0],"valueData":[0,1,5])"), RUN},
        {RunWith(flag, R"("keyData":[0])"), RunWith(flag, R"("keyData":[],"valueData":[])")},
    };
    for (const auto& [record, expected] : cases) {
        EXPECT_EQ(ContinueAndSave(record), expected) << record;
    }
    EXPECT_EQ(continued, std::ssize(cases));
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndPlayGoesOn)
{
    // A directory that isn't empty stands under the slot's name, so a file can neither be written
    // there nor take its place after a plain remove.
    std::filesystem::create_directories(platform.DataFolder() / "slot_0/in_the_way");
    const Log::Capture log;
    saves.StartNewGame();
    saves.SaveGame();
    EXPECT_TRUE(log.Contains("The run could not be saved"));
}

} // namespace
