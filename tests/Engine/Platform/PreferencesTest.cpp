// The preferences store, and what it leaves behind when a write goes wrong.
#include "Engine/Platform/Files.h"
#include "Engine/Platform/VirtualPlatform.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

using namespace Engine;

namespace {

// Checks that the store keeps a text exactly, one file for each key, and that a failed write
// leaves the earlier text alone. WriteTooMuch must run in the child process of a death test,
// because the limits it sets would stay in force. The parent then looks at the same folder to see
// what the child left behind.
class PreferencesDeathTest : public testing::Test {
protected:
    // In a child process, whose files cannot grow beyond a few bytes.
    void WriteTooMuch()
    {
        const rlimit fewBytes{100, 100};
        const rlimit noCoreDump{0, 0};
        // A write beyond the limit raises SIGXFSZ, which kills the process by default. If the
        // signal is ignored, the write fails with an error instead.
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        setrlimit(RLIMIT_CORE, &noCoreDump);
        try {
            store.SetString("slot_0", std::string(1000, 'x'));
        } catch (const std::system_error&) {
            // Leaves without running destructors, so the child does not clean up what the parent
            // still uses. The 3 tells a reported error from other endings.
            std::_Exit(3);
        }
    }

    auto FileCount() const { return std::distance(std::filesystem::directory_iterator(folder), {}); }

    VirtualPlatform platform;
    std::filesystem::path folder = platform.DataFolder() / "not/made/yet";
    // The folder does not exist yet, so the first write has to make it.
    Preferences store{folder};
};

TEST_F(PreferencesDeathTest, KeepsExactlyTheTextInAFileNamedAfterTheKey)
{
    EXPECT_FALSE(store.HasKey("sett"));
    EXPECT_EQ(store.GetString("sett"), "");

    // A long text, one whose zero byte needs an explicit length (two bytes for ü and three more),
    // and an empty one, which HasKey must tell from a missing key.
    for (const std::string& text : {std::string(200'000, 'a'), std::string("ü\0\r\n", 5), std::string()}) {
        store.SetString("sett", text);
        EXPECT_TRUE(store.HasKey("sett"));
        EXPECT_EQ(ReadFile(folder / "sett"), text);
        EXPECT_EQ(Preferences(folder).GetString("sett"), text);
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(PreferencesDeathTest, AFullDiskOrAKillInMidWriteLeavesTheEarlierTextWhole)
{
    store.SetString("slot_0", "earlier");

    // The signal is ignored in the child alone, so the second child below is still killed.
    EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), WriteTooMuch()), testing::ExitedWithCode(3), "");
    EXPECT_EQ(store.GetString("slot_0"), "earlier");
    EXPECT_EQ(FileCount(), 1);

    EXPECT_EXIT(WriteTooMuch(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(store.GetString("slot_0"), "earlier");

    store.SetString("slot_0", "later");
    EXPECT_EQ(store.GetString("slot_0"), "later");
    // A killed process cannot tidy up, so files are counted after the next write, which must leave
    // just one.
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(PreferencesDeathTest, RefusesKeysThatAreNoPlainNamesAndFoldersThatCannotBeMade)
{
    for (const char* key : {"", "..", "../outside", "/etc/passwd", "a/b", ".sett.tmp"}) {
        EXPECT_THROW(store.SetString(key, "text"), std::invalid_argument) << key;
    }

    // Possible because the refused keys above created no folder. A file now stands where the
    // path's first folder should be.
    ReplaceFile(platform.DataFolder() / "not", "a file in the folder's way");
    EXPECT_THROW(store.SetString("sett", "text"), std::system_error);
    EXPECT_FALSE(store.HasKey("sett"));
}

} // namespace
