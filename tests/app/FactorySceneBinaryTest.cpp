#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/SaveFile.h"
#include "support/GameBinary.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"

namespace {

std::string RunGame(const TempFolder& dir, const std::string& script, double seconds, int& exitCode) {
    std::ofstream(dir.path() / "script.txt") << script;
    return RunBinary("--headless --seconds " + std::to_string(seconds) + " --save-dir " + dir.path().string() +
                         " --script " + (dir.path() / "script.txt").string(),
                     exitCode);
}

// The first line is built through the scene's own buttons: the free permit, then its
// skip by ad; the floor is drawn with its animal, its conveyor and its label.
TEST(FactorySceneBinaryTest, ScriptedClicksBuildTheFirstLineAndTheSceneShowsIt) {
    TempFolder dir;
    ASSERT_TRUE(WriteAgreedSave(dir.path()));
    auto shot = (dir.path() / "factory.png").string();
    int code = -1;
    std::string out = RunGame(dir,
                              "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                              "at 5 click FactoryScene/FactoryUI/TimeLock/BuildingPermit/btnUpgrade\n"
                              "at 6 click FactoryScene/FactoryUI/TimeLock/BuildingPermitPending/btnSkip\n"
                              "at 13 click NewChickenWindow/Root/BG/btnOK\n"
                              "at 14 screenshot " + shot + "\n",
                              14.5, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("click FactoryScene"), std::string::npos) << out;  // every click resolved and pressed
    EXPECT_NE(out.find("screenshot " + shot), std::string::npos);

    Surface s = LoadRgba(shot.c_str());
    ASSERT_TRUE(s);
    // The lower belt down the right side, the ground of the factory, the floor's cream label panel.
    EXPECT_GT(Share(s.get(), {530, 300, 30, 300}, {0x41, 0x46, 0x51, 255}, 50), 0.6);
    EXPECT_GT(Share(s.get(), {40, 1100, 300, 60}, {0xCB, 0xAC, 0xA5, 255}, 40), 0.5);
    EXPECT_GT(Share(s.get(), {0, 600, 750, 500}, {0xF8, 0xED, 0xD0, 255}, 20), 0.01);
}

}  // namespace

namespace {

// A newcomer from a fresh save: agrees, builds the first line through its permit, collects
// and upgrades every ten seconds, buys the second line, visits factory 2 and comes back.
std::string NewcomerScript(const std::string& shots) {
    std::string s = "at 3 click FirstStartTip/Root/btnAgree\n"
                    "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                    "at 6 click FactoryScene/FactoryUI/TimeLock/BuildingPermit/btnUpgrade\n"
                    "at 7 click FactoryScene/FactoryUI/TimeLock/BuildingPermitPending/btnSkip\n"
                    "at 14 click NewChickenWindow/Root/BG/btnOK\n"
                    "at 19 screenshot " + shots + "/producing.png\n";
    for (int t = 20; t < 900; t += 10) {
        s += "at " + std::to_string(t) + " click MainWindow/Root/BG/Buttons/btnCollect\n";
        // Only while the floor is below its last level: the button hides at 25.
        if (t < 500) s += "at " + std::to_string(t) + ".5 click FactoryScene/Floor1/Canvas/btnUpgrade\n";
    }
    s += "at 900 click MainWindow/Root/BG/Buttons/btnCollect\n"
         "at 902 click FactoryScene/FactoryUI/Lock/btnUpgrade\n"
         "at 908 click NewChickenWindow/Root/BG/btnOK\n"
         // The rating prompt, the flying bonus's offer and the one that waited behind it.
         "at 909 click RateWindow/Root/BG/btnNo\n"
         "at 909 click FlyRewardWindow/Root/BG/btnClose\n"
         "at 909.5 click FlyRewardWindow/Root/BG/btnClose\n"
         "at 910 screenshot " + shots + "/second-line.png\n"
         "at 911 click MainWindow/Root/btnNext\n"
         "at 914 screenshot " + shots + "/factory2.png\n"
         "at 915 click MainWindow/Root/btnPre\n"
         "at 918 screenshot " + shots + "/back.png\n";
    return s;
}

TEST(FactorySceneBinaryTest, ANewcomerBuildsTwoLinesAndVisitsTheNextFactory) {
    TempFolder dir;
    std::string shots = dir.path().string();
    int code = -1;
    std::string out = RunGame(dir, NewcomerScript(shots), 920, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("no such node"), std::string::npos) << out;

    // Each factory's floor, below its rooms, is tinted by its own hue.
    const SDL_Color pinkGround{0xCB, 0xAC, 0xA5, 255}, yellowGround{0xC7, 0xCC, 0xA5, 255};
    const SDL_Color belt{0x41, 0x46, 0x51, 255};
    Surface producing = LoadRgba((shots + "/producing.png").c_str());
    Surface factory2 = LoadRgba((shots + "/factory2.png").c_str());
    Surface back = LoadRgba((shots + "/back.png").c_str());
    ASSERT_TRUE(producing && factory2 && back);
    EXPECT_GT(Share(producing.get(), {250, 900, 100, 60}, pinkGround, 30), 0.9);
    EXPECT_GT(Share(producing.get(), {530, 300, 30, 300}, belt, 50), 0.6);
    EXPECT_GT(Share(factory2.get(), {250, 900, 100, 60}, yellowGround, 30), 0.9);  // the second factory's ground
    EXPECT_GT(Share(back.get(), {250, 900, 100, 60}, pinkGround, 30), 0.9);        // and home again

    auto prefs = ReadPrefs(dir.path() / "prefs.db");
    EXPECT_EQ(prefs["1_Floor_1"], "25");
    EXPECT_EQ(prefs["1_Floor_2"], "1");
    EXPECT_EQ(prefs["CurFactoryID"], "1");
}

}  // namespace
