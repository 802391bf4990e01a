#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/SaveFile.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

// Factory 1 built to six floors and stepped up, every feature open, tips allowed and one free
// rare chest held: its bubble heads the tip column from the start.
bool WriteTipSave(const std::filesystem::path& dir) {
    std::string sql =
        "INSERT OR REPLACE INTO prefs VALUES('FeaturesOpenID','int',40);"
        "INSERT OR REPLACE INTO prefs VALUES('CanShowTip','int',1);"
        "INSERT OR REPLACE INTO prefs VALUES('Factory_1_Step','int',1);"
        "INSERT OR REPLACE INTO prefs VALUES('Gold','string','500000');"
        "INSERT OR REPLACE INTO prefs VALUES('TIP_CHEST_FREE_COUNT_2','int',1);";
    for (int floor = 1; floor <= 6; ++floor)
        sql += "INSERT OR REPLACE INTO prefs VALUES('1_Floor_" + std::to_string(floor) + "','int',5);";
    return WriteAgreedSave(dir) && ExecOnSave(dir, sql);
}

// Taps on the column: the chest bubble on top, which goes with its last free chest, then
// the first gift in its place.
TEST(TipsBinaryTest, TheChestAndTheFirstGiftOpenFromTheirBubbles) {
    TempFolder dir;
    ASSERT_TRUE(WriteTipSave(dir.path()));
    std::ofstream(dir.path() / "script.txt") << "at 8 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                                                "at 9 tap 80 716\n"
                                                "at 10 click ChestWindow/Root/BG/btnDiamond\n"
                                                "at 14 click ChestWindow/Root/rewards\n"
                                                "at 85 click FlyRewardWindow/Root/BG/btnClose\n"
                                                "at 85.3 click FlyRewardWindow/Root/BG/btnClose\n"
                                                "at 86 tap 80 716\n"
                                                "at 87 click TipGiftWindow/Root/BG/btnAD\n"
                                                "at 89 quit\n";
    int code = -1;
    std::string out = RunScript(dir.path(), 90, 1'767'000'000, 7, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("click ChestWindow/Root/BG/btnDiamond:"), std::string::npos) << out;
    EXPECT_EQ(out.find("click TipGiftWindow/Root/BG/btnAD:"), std::string::npos) << out;
    auto prefs = ReadPrefs(dir.path() / "prefs.db");
    EXPECT_EQ(prefs["TIP_CHEST_FREE_COUNT_2"], "0");
}

}  // namespace
