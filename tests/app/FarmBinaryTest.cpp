#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"

namespace {

// An agreed save with two chicken lines built, the farm open and diamonds to spend.
bool WriteFarmSave(const std::filesystem::path& dir) {
    return WriteAgreedSave(dir) && ExecOnSave(dir,
                                              "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',5);"
                                              "INSERT OR REPLACE INTO prefs VALUES('1_Floor_2','int',2);"
                                              "INSERT OR REPLACE INTO prefs VALUES('FeaturesOpenID','int',8);"
                                              "INSERT OR REPLACE INTO prefs VALUES('Diamond','string','60');");
}

std::string Saved(const std::filesystem::path& dir, const std::string& key) {
    auto prefs = ReadPrefs(dir / "prefs.db");
    auto it = prefs.find(key);
    return it == prefs.end() ? "" : it->second;
}

TEST(FarmBinaryTest, ANewcomerBuildsTheRoadAPenAndHiresAWorkerWhoSells) {
    TempFolder dir;
    ASSERT_TRUE(WriteFarmSave(dir.path()));
    auto shot = (dir.path() / "farm.png").string();
    const std::string lock = "FactoryScene/FarmLock_1/panel/Canvas/btnUpgrade";
    std::ofstream(dir.path() / "script.txt")
        << "at 3.9 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
           "at 4 click MainWindow/Root/Top/Left/btnFarmBuild\n"
           "at 6 click " + lock + "\nat 7 click " + lock + "\nat 8 click " + lock + "\n"
           "at 10 click FactoryScene/FarmPen_Chicken/panel/unlockUI_farmBuild_animal/Canvas/Btns/btnUpgrade\n"
           "at 11 click FarmUpgradeWindow/Root/BG/btnHire\n"
           "at 12 click FarmWindow/Root/btnFarmer\n"
           "at 13 click FarmerUpgradeWindow/Root/BG/managerBG/managers/layout/farmerUpgrade_1/BG/Btns/btnUpgrade\n"
           "at 110 screenshot " + shot + "\n"
           "at 111 quit\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 120 --save-dir " + dir.path().string() + " --script " +
                                    (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("click "), std::string::npos) << out;  // every click resolved
    EXPECT_EQ(Saved(dir.path(), "Farm_1_Decoration_Road"), "3");
    EXPECT_EQ(Saved(dir.path(), "1_FarmAnimal_1_Lv"), "1");
    EXPECT_EQ(Saved(dir.path(), "Farm_1_AI_1_Lv"), "1");
    std::string cash = Saved(dir.path(), "Farm_1_Reward_Cash");
    ASSERT_FALSE(cash.empty());
    EXPECT_GT(std::stod(cash), 0);  // a job was paid into the pile at the sale point
    // The farm's grass fills the lower half of the picture.
    Surface s = LoadRgba(shot.c_str());
    ASSERT_TRUE(s);
    EXPECT_GT(Share(s.get(), {200, 1150, 350, 120}, {0x93, 0xCF, 0x55, 255}, 50), 0.5);
}

}  // namespace
