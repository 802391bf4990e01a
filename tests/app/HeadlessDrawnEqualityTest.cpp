#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

// The same script and seed, once headless as tests run it and once drawing every frame as
// the window does: what the game saves must not depend on whether its frames were drawn.
TEST(HeadlessDrawnEqualityTest, ADrawnRunSavesWhatAHeadlessRunSaves) {
    std::string script = "at 3 click FirstStartTip/Root/btnAgree\n"
                         "at 6 click FactoryScene/FactoryUI/TimeLock/BuildingPermit/btnUpgrade\n"
                         "at 7 click FactoryScene/FactoryUI/TimeLock/BuildingPermitPending/btnSkip\n"
                         "at 9 tap 375 667\n"
                         "at 10 drag 375 900 375 500 0.5\n";
    for (int t = 20; t < 30; t += 4) {
        script += "at " + std::to_string(t) + " click MainWindow/Root/BG/Buttons/btnCollect\n";
        script += "at " + std::to_string(t) + ".5 click FactoryScene/Floor1/Canvas/btnUpgrade\n";
    }
    std::map<std::string, std::string> saved[2];
    for (int drawn = 0; drawn < 2; ++drawn) {
        TempFolder dir;
        std::ofstream(dir.path() / "script.txt") << script;
        int code = -1;
        std::string out = RunBinary(std::string("--headless --seconds 30 --seed 7 --now 1800000000") +
                                        (drawn ? " --draw-every-frame" : "") + " --save-dir " + dir.path().string() +
                                        " --script " + (dir.path() / "script.txt").string(),
                                    code);
        ASSERT_EQ(code, 0) << out;
        EXPECT_EQ(out.find("click "), std::string::npos) << out;  // every click resolved
        saved[drawn] = ReadPrefs(dir.path() / "prefs.db");
    }
    ASSERT_GT(saved[0].size(), 20u);
    EXPECT_TRUE(saved[0].count("1_Floor_1"));
    EXPECT_EQ(saved[0], saved[1]);
}

}  // namespace
