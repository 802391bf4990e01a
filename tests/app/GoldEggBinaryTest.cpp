#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

// Factory 1 with seven lines: the farm shows the golden-egg entry, whose first visit reveals the
// golden chicken and starts the factory; entering, collecting its counter and leaving pays the
// wallet and stamps the collection.
TEST(GoldEggBinaryTest, TheFarmsEntryStartsTheFactoryAndItsCollectPaysTheWallet) {
    TempFolder dir;
    ASSERT_TRUE(WriteAgreedSave(dir.path()));
    // Egg shot, unlocked by the same lines, was introduced before: its intro stays shut.
    std::string sql = "INSERT OR REPLACE INTO prefs VALUES('EggShotLv','int',0);";
    for (int id = 1; id <= 7; ++id) sql += "INSERT OR REPLACE INTO prefs VALUES('1_Floor_" + std::to_string(id) + "','int',5);";
    ASSERT_TRUE(ExecOnSave(dir.path(), sql));
    std::ofstream(dir.path() / "script.txt") << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                                                "at 5 click MainWindow/Root/Top/Left/btnFarmBuild\n"
                                                "at 8 click NewChickenWindow/Root/BG/btnOK\n"
                                                "at 9.5 click FarmWindow/Root/layout/BtnFarmGoldenEgg\n"
                                                "at 25.5 tap 465 1112\n"
                                                "at 27 click TopDataWindow/Root/up/btnClose\n"
                                                "at 29 quit\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 30 --now 1800000000 --save-dir " + dir.path().string() +
                                    " --script " + (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("no such node"), std::string::npos) << out;
    auto prefs = ReadPrefs(dir.path() / "prefs.db");
    ASSERT_FALSE(prefs["GEF_LAST_TIME"].empty());
    long long collected = std::stoll(prefs["GEF_LAST_TIME"]);  // the collect, after the reveal's start
    EXPECT_GT(collected, 1800000010);
    EXPECT_LT(collected, 1800000030);
    ASSERT_FALSE(prefs["Gold"].empty());
    EXPECT_GT(std::stod(prefs["Gold"]), 0);
    ASSERT_FALSE(prefs["GEF_COIN"].empty());
    EXPECT_GE(std::stod(prefs["GEF_COIN"]), 0);
}

}  // namespace
