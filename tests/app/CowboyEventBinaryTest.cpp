#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/ScriptedRun.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

constexpr long long kNow = 1'800'000'000;  // 08:00 UTC

// An agreed save with six floors of factory 2 built, so the cowboy event is running.
bool WriteEventSave(const std::filesystem::path& dir) {
    std::string sql = "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',3);";
    for (int id = 11; id <= 16; ++id) sql += "INSERT OR REPLACE INTO prefs VALUES('2_Floor_" + std::to_string(id) + "','int',1);";
    return WriteAgreedSave(dir) && ExecOnSave(dir, sql);
}

// Enter from the main screen, throw four times, drag the first slot's cow onto the second's.
void WritePlayScript(const std::filesystem::path& file, bool quit) {
    std::ofstream(file) << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                           "at 4.5 click MainWindow/Root/Top/Right/BtnLasso\n"
                           "at 7 click CowboyWindow/Root/CowPanel/btnRope\n"
                           "at 9 click CowboyWindow/Root/CowPanel/btnRope\n"
                           "at 11 click CowboyWindow/Root/CowPanel/btnRope\n"
                           "at 13 click CowboyWindow/Root/CowPanel/btnRope\n"
                           "at 16 drag 100 880 260 880 0.8\n"
                           "at 19 click MergeGameNewWindow/Root/BG/btnOK\n"
                        << (quit ? "at 21 quit\n" : "");
}

std::string Value(const std::map<std::string, std::string>& prefs, const char* key) {
    auto it = prefs.find(key);
    return it == prefs.end() ? std::string("<none>") : it->second;
}

// With seed 3 two throws catch level-1 cows, which merge into level 2 in slot 2.
void ExpectPlayedKeys(const std::map<std::string, std::string>& prefs) {
    EXPECT_EQ(Value(prefs, "CB_START_TIME"), "1799971200");
    EXPECT_EQ(Value(prefs, "CB_START_ID"), "1");
    EXPECT_EQ(Value(prefs, "CB_GUIDE_ID"), "3");
    EXPECT_EQ(Value(prefs, "1_CB_ANIMAL_LV"), "2");
    EXPECT_EQ(Value(prefs, "1_CB_NOOSE_COUNT"), "3");
    EXPECT_EQ(Value(prefs, "1_1_CB_ANIMAL_ID"), "0");
    EXPECT_EQ(Value(prefs, "1_2_CB_ANIMAL_ID"), "2");
}

TEST(CowboyEventBinaryTest, CatchesAndAMergeAreSavedOnQuit) {
    TempFolder dir;
    ASSERT_TRUE(WriteEventSave(dir.path()));
    WritePlayScript(dir.path() / "script.txt", true);
    int code = -1;
    std::string out = RunScript(dir.path(), 22, kNow, 3, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("no such node"), std::string::npos) << out;
    auto prefs = ReadPrefs(dir.path() / "prefs.db");
    ExpectPlayedKeys(prefs);
    // Two level-1 catches of 10 (20 for a double cow) and the new level's 20, saved on quit; which
    // lane holds a double cow follows the seeded random source that every feature draws from.
    int coin = std::stoi(Value(prefs, "CB_COIN"));
    EXPECT_GE(coin, 40);
    EXPECT_LE(coin, 60);
}

TEST(CowboyEventBinaryTest, AKillInTheMiddleOfPlayKeepsTheBoard) {
    TempFolder dir;
    ASSERT_TRUE(WriteEventSave(dir.path()));
    WritePlayScript(dir.path() / "script.txt", false);
    ASSERT_TRUE(RunScriptAndKill(dir.path(), kNow, 3, 21));
    ExpectPlayedKeys(ReadPrefs(dir.path() / "prefs.db"));
}

}  // namespace
