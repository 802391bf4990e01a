/*
 * Runs the real game headless on a save folder with no agreement in it and follows both answers to
 * the privacy dialog. Agreeing must let the start-up go on and be remembered by the next run,
 * while declining must end the program early. The order of events is read from the log, and the
 * dialog's look from a screenshot.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"

namespace {

// Each test gets its own fixture and so a new, empty folder, while runs within one test share it.
// That is how the second run finds the first one's agreement.
class PrivacyGateBinaryTest : public ::testing::Test {
protected:
    std::string RunScript(const std::string& script, double seconds, int& exitCode) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the game starts. Opening it also discards the previous run's script.
        std::ofstream(dir.path() / "script.txt") << script;
        return RunBinary("--headless --seconds " + std::to_string(seconds) + " --save-dir " + dir.path().string() +
                       " --script " + (dir.path() / "script.txt").string(),
                   exitCode);
    }
    TempFolder dir;
};

TEST_F(PrivacyGateBinaryTest, AFreshSaveWaitsForAgreeAndTheNextRunDoesNotAsk) {
    auto shot = (dir.path() / "gate.png").string();
    int code = -1;
    std::string out = RunScript("at 4 screenshot " + shot + "\nat 5 click FirstStartTip/Root/btnAgree\n", 9, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("显示隐私协议"), std::string::npos);
    auto initLogic = out.find(" Launch InitLogic......");
    // A failed find gives npos, the largest value, which would pass the order check below, so the
    // test stops here first.
    ASSERT_NE(initLogic, std::string::npos) << out;
    EXPECT_GT(initLogic, out.find("screenshot " + shot));  // nothing started before the agreement
    EXPECT_NE(out.find("LoadingComplete"), std::string::npos);

    // The dialog over the loading screen: its panel, the red Disagree and the green Agree button.
    Surface s = LoadRgba(shot.c_str());
    ASSERT_TRUE(s);
    EXPECT_GT(Share(s.get(), {120, 300, 510, 60}, {0xFF, 0xF4, 0xD6, 255}, 60), 0.5);
    EXPECT_GT(Share(s.get(), {140, 960, 180, 40}, {0xEE, 0x5A, 0x4F, 255}, 90), 0.4);
    EXPECT_GT(Share(s.get(), {420, 960, 180, 40}, {0x6C, 0xC2, 0x4A, 255}, 90), 0.4);

    // No click is scripted this time: the start has to pass the gate on the saved answer alone.
    std::string again = RunScript("", 6, code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(again.find("已经同意隐私协议"), std::string::npos);
    EXPECT_EQ(again.find("显示隐私协议"), std::string::npos);
}

TEST_F(PrivacyGateBinaryTest, DeclineQuitsOnTheDesktopWithoutStartingTheGame) {
    int code = -1;
    std::string out = RunScript("at 4 click FirstStartTip/Root/btnDisagree\n", 30, code);
    EXPECT_EQ(code, 0) << out;
    EXPECT_EQ(out.find(" Launch InitLogic......"), std::string::npos);
    auto quit = out.find("Application is quitting");
    ASSERT_NE(quit, std::string::npos) << out;
    double at = -1;
    // Steps back to the start of the quitting line and reads the time from its log prefix. %*c
    // skips the one character after the bracket, so a prefix such as [I 4.02] would give 4.02. On
    // the first line rfind returns npos, and adding 1 wraps it to 0, the start of the output.
    std::sscanf(out.c_str() + out.rfind('\n', quit) + 1, "[%*c %lf]", &at);
    EXPECT_LT(at, 5.0);  // at the decline, not at the end of the 30 s
}

}  // namespace
