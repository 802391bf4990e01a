#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/AgreedSave.h"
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
                              "at 5 click FactoryScene/FactoryUI/TimeLock/BuildingPermit/btnUpgrade\n"
                              "at 6 click FactoryScene/FactoryUI/TimeLock/BuildingPermitPending/btnSkip\n"
                              "at 14 screenshot " + shot + "\n",
                              14.5, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("click FactoryScene"), std::string::npos) << out;  // every click resolved and pressed
    EXPECT_NE(out.find("screenshot " + shot), std::string::npos);

    Surface s = LoadRgba(shot.c_str());
    ASSERT_TRUE(s);
    // The lower belt down the right side, the ground of the factory, the floor's label panel
    // with its light-blue upgrade button.
    EXPECT_GT(Share(s.get(), {530, 300, 30, 300}, {0x47, 0x4C, 0x55, 255}, 50), 0.6);
    EXPECT_GT(Share(s.get(), {40, 1100, 300, 60}, {0xF5, 0xDC, 0xD0, 255}, 60), 0.5);
    EXPECT_GT(Share(s.get(), {0, 600, 750, 500}, {0x00, 0x80, 0xC8, 255}, 60), 0.01);
}

}  // namespace
