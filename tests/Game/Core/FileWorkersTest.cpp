// The workers that store a record in a file.
#include "Game/Core/Save/FileWorkers.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/VirtualPlatform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Quillmoor;

namespace {

// Runs one save-and-load script against a plain JSON, a keyed JSON and a binary worker, then
// checks the keyed worker's Xor by itself. Each pass removes the folder first, so Save has to
// create it and Load has to throw while no record exists.
TEST(FileWorkersTest, EachReplacesALongerRecordWithAShorterOneInItsOwnForm)
{
    Engine::VirtualPlatform platform;
    const FileWorkerFactory factory(platform.GetPreferences());
    const std::pair<std::shared_ptr<IFileWorker>, std::string> workers[] = {
        {factory.GetJsonWorker(), "{\n    \"b\": 1,\n    \"a\": 2\n}"},
        {factory.GetJsonXorWorker("\x01"), "z#c#;0-#`#;3|"},
        {factory.GetBinaryWorker(), "\xA2\x61\x62\x01\x61\x61\x02"},
    };
    const Record record = {{"b", 1}, {"a", 2}};
    const std::string file = platform.DataFolder() / "new_folder/run.sav";

    for (const auto& [worker, stored] : workers) {
        std::filesystem::remove_all(platform.DataFolder() / "new_folder");
        EXPECT_FALSE(worker->IsExist(file));
        EXPECT_ANY_THROW(worker->Load(file));

        worker->Save({{"name", "Лисичка Рен, a long record"}}, file);
        // The long record is still on disk here, so a tail left by writing over it without
        // truncation would break the exact match below.
        worker->Save(record, file);
        EXPECT_TRUE(worker->IsExist(file));
        EXPECT_EQ(Engine::ReadFile(file), stored);
        EXPECT_EQ(worker->Load(file), record);
    }
}

TEST(FileWorkersTest, TheKeyRepeatsOverSixteenBitUnits)
{
    const JsonXorFileWorker worker("\x01\x02\x03");
    // The key index moves once per 16-bit unit, not per byte: б takes 1, then the three @ (0x40)
    // take 2, 3 and 1, giving B, C and A.
    EXPECT_EQ(worker.Xor("б@@@"), "аBCA");
    EXPECT_EQ(worker.Xor(worker.Xor("Füchsin 🦊")), "Füchsin 🦊");
}

} // namespace
