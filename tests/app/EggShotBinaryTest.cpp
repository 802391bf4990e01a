#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

// Factory 1 with five lines unlocks egg shot: the farm's first visit shows its intro, its entry
// opens the map, the battle marker's preview takes 2 diamonds, one aimed drag (the aim timer
// repeats it) wins level 1, collecting pays the reward, the top bar's close leaves for the farm and
// the entry opens the kept map again.
TEST(EggShotBinaryTest, TheFarmsEntryPlaysLevelOneToItsRewardAndBack) {
    TempFolder dir;
    ASSERT_TRUE(WriteAgreedSave(dir.path()));
    std::string sql = "INSERT OR REPLACE INTO prefs VALUES('Diamond','string','100');";
    for (int id = 1; id <= 5; ++id) sql += "INSERT OR REPLACE INTO prefs VALUES('1_Floor_" + std::to_string(id) + "','int',5);";
    ASSERT_TRUE(ExecOnSave(dir.path(), sql));
    std::ofstream(dir.path() / "script.txt") << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                                                "at 5 click MainWindow/Root/Top/Left/btnFarmBuild\n"
                                                "at 9 click FarmEggShotTipWindow/Root/BG/btnOK\n"
                                                "at 10.5 click FarmWindow/Root/layout/BtnFarmEggShoot\n"
                                                "at 12 tap 145 620\n"
                                                "at 13.5 click FarmEggShotLevelWindow/Root/bg/Battle/btnBattle\n"
                                                "at 16.5 drag 600 700 280 600 1.5\n"
                                                "at 36 click FarmEggShotGameOverWindow/Root/BG/btnOK\n"
                                                "at 39 click TopDataWindow/Root/up/btnClose\n"
                                                "at 41 click FarmWindow/Root/layout/BtnFarmEggShoot\n"
                                                "at 42 quit\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 43 --now 1800000000 --save-dir " + dir.path().string() +
                                    " --script " + (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find(": no such node"), std::string::npos) << out;
    EXPECT_EQ(out.find(": the node is hidden"), std::string::npos) << out;
    EXPECT_EQ(out.find("EggShotWarning"), std::string::npos) << out;
    auto prefs = ReadPrefs(dir.path() / "prefs.db");
    EXPECT_EQ(prefs["EggShotLv"], "1");
    EXPECT_EQ(prefs["Diamond"], "98");
    ASSERT_FALSE(prefs["Gold"].empty());
    EXPECT_GT(std::stod(prefs["Gold"]), 0);
}

}  // namespace
