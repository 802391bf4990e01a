#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

constexpr long long kDay = 86400;
constexpr long long kDay0 = 1'799'971'200;  // 00:00 UTC

// The real game in the video purchase mode on a fake UTC clock: a season started by a stepped
// factory draws its challenges, a day later the daily ones are drawn anew, and the start-up on
// day ten resets the season and starts the next one on that date.
TEST(SeasonBinaryTest, TheSeasonRollsItsDaysAndResetsOnDayTen) {
    TempFolder dir;
    ASSERT_TRUE(WriteAgreedSave(dir.path()));
    ASSERT_TRUE(ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('Factory_1_Step','int',1);"
                                       "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',20);"));
    std::ofstream(dir.path() / "script.txt") << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                                                "at 6 click MainWindow/Root/Top/Left/btnSeason\n"
                                                "at 7 click SeasonWindow/Root/Titles/btnChallenge\n"
                                                "at 8 quit\n";
    auto run = [&](long long now, int seed) {
        int code = -1;
        std::string out = RunBinary("--headless --seconds 9 --iap-type Video --seed " + std::to_string(seed) +
                                        " --now " + std::to_string(now) + " --save-dir " + dir.path().string() +
                                        " --script " + (dir.path() / "script.txt").string(),
                                    code);
        EXPECT_EQ(code, 0) << out;
        return ReadPrefs(dir.path() / "prefs.db");
    };
    auto day0 = run(kDay0 + 3600, 1);
    EXPECT_EQ(day0["SEASON_START_TIME"], std::to_string(kDay0));
    EXPECT_EQ(day0["SEASON_CHALLENGE_ID_Daily_1"], "11");  // the first day's farm visit
    EXPECT_NE(day0["SEASON_CHALLENGE_ID_Season_1"], "0");
    EXPECT_NE(day0["SEASON_CHALLENGE_ID_Weekly_1"], "0");
    ASSERT_FALSE(day0["SEASON_CHALLENGE_CUR_VALUE_Season_1"].empty());

    ASSERT_TRUE(ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('SEASON_LV','int',6);"));
    auto day1 = run(kDay0 + kDay + 60, 2);
    EXPECT_EQ(day1["SEASON_DAILY_TIME"], std::to_string(kDay0 + kDay));
    EXPECT_NE(day1["SEASON_CHALLENGE_ID_Daily_1"], "11");
    EXPECT_EQ(day1["SEASON_CHALLENGE_ID_Weekly_1"], day0["SEASON_CHALLENGE_ID_Weekly_1"]);
    EXPECT_EQ(day1["SEASON_LV"], "6");

    auto day10 = run(kDay0 + 10 * kDay + 60, 3);
    EXPECT_EQ(day10["SEASON_START_TIME"], std::to_string(kDay0 + 10 * kDay));
    EXPECT_EQ(day10["SEASON_LV"], "0");
    EXPECT_EQ(day10["SEASON_CHALLENGE_ID_Daily_1"], "11");
}

}  // namespace
