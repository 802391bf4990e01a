#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/ScriptedRun.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

constexpr long long kNow = 1'800'000'000;          // 08:00 UTC
constexpr const char* kMidnight = "1799971200";  // that day's UTC midnight

// An agreed save with factory 2's first floor built, so the merge event is running.
bool WriteEventSave(const std::filesystem::path& dir) {
    return WriteAgreedSave(dir) && ExecOnSave(dir,
                                              "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',3);"
                                              "INSERT OR REPLACE INTO prefs VALUES('2_Floor_11','int',1);");
}

// Enter from the main screen, buy three chickens, drag line 1's onto line 2's, confirm the reveal.
void WritePlayScript(const std::filesystem::path& file, bool quit) {
    std::ofstream(file) << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                           "at 4.5 click MainWindow/Root/Top/Right/btnMerge\n"
                           "at 5.5 click MergeGameWindow/Root/Bottom/AnimalBtns/normal\n"
                           "at 6 click MergeGameWindow/Root/Bottom/AnimalBtns/normal\n"
                           "at 6.5 click MergeGameWindow/Root/Bottom/AnimalBtns/normal\n"
                           "at 10 drag 150 720 165 510 1.0\n"
                           "at 13 click MergeGameNewWindow/Root/BG/btnOK\n"
                        << (quit ? "at 15 quit\n" : "");
}

void ExpectPlayedKeys(const std::map<std::string, std::string>& prefs, bool killed) {
    auto value = [&](const char* key) {
        auto it = prefs.find(key);
        return it == prefs.end() ? std::string("<none>") : it->second;
    };
    EXPECT_EQ(value("MG_START_TIME"), kMidnight);
    EXPECT_EQ(value("MG_START_ID"), "1");
    EXPECT_EQ(value("MG_GUIDE_ID"), "3");  // bought twice, then merged
    EXPECT_EQ(value("1_MG_BUY_COUNT"), "3");
    EXPECT_EQ(value("1_MG_ANIMAL_LV"), "2");
    EXPECT_EQ(value("1_1_MG_ANIMAL_ID"), "0");
    EXPECT_EQ(value("1_2_MG_ANIMAL_ID"), "2");
    EXPECT_EQ(value("1_3_MG_ANIMAL_ID"), "1");
    // 4500 - 100 - 103 - 106.09, rounded half to even at the last purchase; egg pay is written
    // by the focus-loss save, which a kill skips.
    if (killed) {
        EXPECT_EQ(value("MG_COIN"), "4191");
    } else {
        EXPECT_GT(std::stod(value("MG_COIN")), 4191);
    }
}

TEST(MergeEventBinaryTest, AMergeOnTheLinesIsSavedOnQuit) {
    TempFolder dir;
    ASSERT_TRUE(WriteEventSave(dir.path()));
    WritePlayScript(dir.path() / "script.txt", true);
    int code = -1;
    std::string out = RunScript(dir.path(), 16, kNow, 3, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("no such node"), std::string::npos) << out;
    ExpectPlayedKeys(ReadPrefs(dir.path() / "prefs.db"), false);
}

TEST(MergeEventBinaryTest, AKillInTheMiddleOfPlayKeepsEveryKeyWritten) {
    TempFolder dir;
    ASSERT_TRUE(WriteEventSave(dir.path()));
    WritePlayScript(dir.path() / "script.txt", false);
    ASSERT_TRUE(RunScriptAndKill(dir.path(), kNow, 3, 15));
    ExpectPlayedKeys(ReadPrefs(dir.path() / "prefs.db"), true);
}

}  // namespace
