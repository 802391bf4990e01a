#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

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

struct FightCase {
    const char* name;
    int beaten;              // levels won before, so the next is level beaten + 1
    const char* markerTap;   // where that level's battle panel is on the map
    const char* mustShow;    // a part of an enemy path that the hit frame must draw
};

// At the moment the player's volley lands, the fight camera looks at the enemy: the layout of
// that frame lists the enemy team's chickens (under the fight's "Enemy" point), and the boss
// on a boss level, inside the screen.
TEST(EggShotBinaryTest, TheHitFrameDrawsTheEnemyTeamAndTheBoss) {
    const FightCase cases[] = {{"level 1", 0, "145 620", "/Point_0/Chicken/"},
                               {"boss level 5", 4, "155 515", "/Point_Boss/Chicken/"}};
    for (const FightCase& c : cases) {
        TempFolder dir;
        ASSERT_TRUE(WriteAgreedSave(dir.path()));
        std::string sql = "INSERT OR REPLACE INTO prefs VALUES('Diamond','string','100');"
                          "INSERT OR REPLACE INTO prefs VALUES('EggShotLv','int'," + std::to_string(c.beaten) + ");";
        for (int id = 1; id <= 5; ++id) sql += "INSERT OR REPLACE INTO prefs VALUES('1_Floor_" + std::to_string(id) + "','int',5);";
        ASSERT_TRUE(ExecOnSave(dir.path(), sql));
        const auto layout = dir.path() / "hit.json";
        std::ofstream(dir.path() / "script.txt") << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                                                    "at 5 click MainWindow/Root/Top/Left/btnFarmBuild\n"
                                                 << (c.beaten == 0 ? "at 9 click FarmEggShotTipWindow/Root/BG/btnOK\n" : "")
                                                 << "at 10.5 click FarmWindow/Root/layout/BtnFarmEggShoot\n"
                                                    "at 12 tap " << c.markerTap << "\n"
                                                    "at 13.5 click FarmEggShotLevelWindow/Root/bg/Battle/btnBattle\n"
                                                    "at 16.5 drag 600 700 280 600 1.5\n"
                                                    "at 19.5 layout " << layout.string() << "\n";
        int code = -1;
        std::string out = RunBinary("--headless --seconds 20 --now 1800000000 --save-dir " + dir.path().string() +
                                        " --script " + (dir.path() / "script.txt").string(),
                                    code);
        ASSERT_EQ(code, 0) << c.name << "\n" << out;
        std::ifstream in(layout);
        ASSERT_TRUE(in) << c.name << "\n" << out;
        int chickens = 0;
        bool shown = false;
        for (const auto& e : nlohmann::json::parse(in, nullptr, false)) {
            const std::string path = e["path"];
            if (e["kind"] != "object3d" || path.find("EggShotFight(Clone)/Enemy/") == std::string::npos) continue;
            if (path.find("/Chicken_") == std::string::npos) continue;
            const auto& r = e["rect"];
            bool inside = r[0] >= 0 && r[1] >= 0 && r[0].get<int>() + r[2].get<int>() <= 750 &&
                          r[1].get<int>() + r[3].get<int>() <= 1334 && r[2] > 10 && r[3] > 10;
            chickens += inside;
            shown = shown || (inside && path.find(c.mustShow) != std::string::npos);
        }
        EXPECT_GE(chickens, 5) << c.name;
        EXPECT_TRUE(shown) << c.name << ": no " << c.mustShow;
    }
}

}  // namespace
