#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"

namespace {

constexpr long long kStart = 1'800'000'000;

class OfflineWindowBinaryTest : public ::testing::Test {
protected:
    // A headless run of the game at the wall-clock time now on the test's save folder.
    std::string Run(long long now, double seconds, const std::string& script, int& exitCode) {
        std::ofstream(dir.path() / "script.txt") << script;
        return RunBinary("--headless --now " + std::to_string(now) + " --seconds " + std::to_string(seconds) +
                             " --save-dir " + dir.path().string() + " --script " + (dir.path() / "script.txt").string(),
                         exitCode);
    }
    bool Exec(const std::string& sql) { return ExecOnSave(dir.path(), sql); }
    std::string Pref(const std::string& key) { return ReadPrefs(dir.path() / "prefs.db")[key]; }
    TempFolder dir;
};

// A player with the first production line comes back an hour after the last run: the second
// start shows the offline-earnings window, and Collect pays into the wallet.
TEST_F(OfflineWindowBinaryTest, ASecondStartAfterTimeAwayShowsTheWindowAndCollectPays) {
    ASSERT_TRUE(WriteAgreedSave(dir.path()));
    ASSERT_TRUE(Exec("INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',1);"));
    int code = -1;
    std::string first = Run(kStart, 5, "", code);
    ASSERT_EQ(code, 0) << first;
    EXPECT_NE(first.find("OffTime :0"), std::string::npos) << first;  // a first start pays nothing
    ASSERT_FALSE(Pref("OfflineDate").empty());
    EXPECT_GE(std::stoll(Pref("OfflineDate")), kStart + 4);  // stamped at the end of the run
    std::string gold = Pref("Gold");

    auto shot = (dir.path() / "offline.png").string();
    std::string second =
        Run(kStart + 3600, 8, "at 6 screenshot " + shot + "\nat 6.5 click OfflineWindow/Root/BG/btnClose\n", code);
    ASSERT_EQ(code, 0) << second;
    EXPECT_NE(second.find("OffTime :300"), std::string::npos) << second;
    EXPECT_EQ(second.find("OfflineWindow/Root/BG/btnClose:"), std::string::npos) << second;  // the click landed
    EXPECT_GT(std::stod(Pref("Gold")), gold.empty() ? 0 : std::stod(gold));

    // The panel with its title, the blue video, yellow diamond and green collect buttons.
    Surface s = LoadRgba(shot.c_str());
    ASSERT_TRUE(s);
    const SDL_Color cream{0xFF, 0xF4, 0xD6, 255}, blue{0x4D, 0xA6, 0xE8, 255}, yellow{0xFF, 0xC8, 0x3A, 255},
        green{0x6C, 0xC2, 0x4A, 255}, brown{0x7A, 0x4A, 0x24, 255};
    EXPECT_GT(Share(s.get(), {80, 320, 590, 30}, cream, 40), 0.6);
    EXPECT_GT(Share(s.get(), {200, 340, 350, 50}, brown, 80), 0.05);
    EXPECT_GT(Share(s.get(), {240, 750, 100, 60}, blue, 60), 0.5);
    EXPECT_GT(Share(s.get(), {410, 750, 40, 60}, yellow, 60), 0.3);
    EXPECT_GT(Share(s.get(), {220, 950, 300, 20}, green, 60), 0.5);
}

}  // namespace
