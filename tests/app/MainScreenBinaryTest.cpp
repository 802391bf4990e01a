/*
 * Plays a short script in the real game on a prepared save, then judges the run by its log and by
 * one screenshot. The script closes the opening tip, collects, and presses the upgrade button,
 * whose toast must still be up when the picture is taken.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"

namespace {

// An agreed save with factory 1's first floor built and the features up to research open.
bool WriteProgressSave(const std::filesystem::path& dir) {
    // The agreed save must exist before the SQL can change it, and && skips the SQL if writing it
    // failed. OR REPLACE lets a row override a key the save already holds.
    return WriteAgreedSave(dir) && ExecOnSave(dir,
                                              "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',3);"
                                              "INSERT OR REPLACE INTO prefs VALUES('FeaturesOpenID','int',8);"
                                              "INSERT OR REPLACE INTO prefs VALUES('Gold','string','12500');");
}

TEST(MainScreenBinaryTest, CollectFromTheBottomBarCountsAClickAndResearchShowsTheToast) {
    TempFolder dir;
    ASSERT_TRUE(WriteProgressSave(dir.path()));
    auto shot = (dir.path() / "main.png").string();
    // The tip is closed first, before the main window's buttons are clicked. The screenshot
    // follows the last click by 0.3 s, while the toast shows, and the run ends 0.2 s later.
    std::ofstream(dir.path() / "script.txt") << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                                                "at 5 click MainWindow/Root/BG/Buttons/btnCollect\n"
                                                "at 5.5 click MainWindow/Root/BG/Buttons/btnUpgrade\n"
                                                "at 5.8 screenshot " + shot + "\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 6 --save-dir " + dir.path().string() + " --script " +
                                    (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("点击次数:1"), std::string::npos) << out;
    EXPECT_EQ(out.find("click MainWindow"), std::string::npos) << out;  // both clicks resolved

    // The toast's cream bubble in the middle; the Collect button green under its dimming mask.
    Surface s = LoadRgba(shot.c_str());
    ASSERT_TRUE(s);
    EXPECT_GT(Share(s.get(), {120, 630, 500, 60}, {0xFF, 0xF4, 0xD6, 255}, 60), 0.4);
    // The expected colour is the button's green (108, 194, 74) at 40% brightness, which gives
    // about (43, 78, 30).
    EXPECT_GT(Share(s.get(), {300, 1160, 150, 40}, {0x2B, 0x4E, 0x1E, 255}, 40), 0.3);
}

}  // namespace
