/*
 * Steps the delay controller and the play-clock controller with simulated frames and a settable
 * wall clock. Delays live in a list of reusable proxies that is walked in order once a frame, so
 * the order of actions follows the list and not the order of arming. The play-clock tests write
 * the saved keys first and then call Init, which works out the day counters from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Culture.h"
#include "framework/save/LocalSave.h"
#include "framework/timers/TimeCountCtrl.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "support/EngineFixture.h"

namespace {

using TimeDelayTest = EngineFixture;

// One step of 0.25 s fires the 0.2 s delay and frees its proxy, while the 5 s one keeps the
// second. The next delay reuses the free proxy and the last one adds a third, hence a count of 3.
// Four more steps make exactly 1 s, and at 1.25 s in total "late" is still waiting.
TEST_F(TimeDelayTest, DelaysRunOnceInProxyOrderAndFreedProxiesAreReused) {
    std::vector<std::string> ran;
    auto& delays = TimeDelayCtrl::Instance();
    delays.AddDelay(0.2f, [&] { ran.push_back("first"); });
    delays.AddDelay(5.0f, [&] { ran.push_back("late"); });
    Frames(1, 0.25);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    // Two delays of one second armed together: the reused (older) proxy runs first.
    delays.AddDelay(1.0f, [&] { ran.push_back("third-armed-second-proxy"); });
    delays.AddDelay(1.0f, [&] { ran.push_back("fourth"); });
    EXPECT_EQ(delays.ProxyCount(), 3u);
    Frames(4, 0.25);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third-armed-second-proxy", "fourth"}));
}

TEST_F(TimeDelayTest, ADelayArmedByAnActionTakesAnotherProxy) {
    std::vector<std::string> ran;
    auto& delays = TimeDelayCtrl::Instance();
    Frames(1);  // the controller exists and has stepped once
    delays.AddDelay(0.0f, [&] {
        ran.push_back("outer");
        // Its proxy comes later in the list, so it runs in the same pass.
        delays.AddDelay(0.0f, [&] { ran.push_back("inner"); });
    });
    EXPECT_TRUE(ran.empty());  // a zero delay never runs inside AddDelay
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
    // The outer proxy still counts as busy while its action runs, so the inner delay could not
    // take it and a second one was added.
    EXPECT_EQ(delays.ProxyCount(), 2u);
}

class TimeCountTest : public EngineFixture {
protected:
    // Sets the wall clock to a full hour. It has to come before Init, which reads the current
    // date.
    void StartAt(int y, int m, int d, int h) {
        wall->Set(static_cast<double>(eng::culture::UnixFromCivil({y, m, d, h, 0, 0})));
    }
};

// Stored minutes without a FirstGameDate mark a player from before that key existed. Init keeps
// the 42 minutes, begins at day 1 and supplies a first date.
TEST_F(TimeCountTest, AnOldPlayerWithoutAFirstDateStartsOnDayOne) {
    StartAt(2026, 12, 17, 12);
    LocalSave::SetInt("CountMinute", 42);
    TimeCountCtrl::Instance().Init();
    EXPECT_EQ(LocalSave::GetInt("LimitDay", 0), 1);
    EXPECT_EQ(TimeCountCtrl::Instance().CountMinute(), 42);
    EXPECT_NE(TimeCountCtrl::Instance().FirstGameDate(), 0);
}

// The first date lies five days back, yet the check in Init raises LimitDay by one step, to 1 and
// not to 5. Later checks hang on counted minutes, and these need income, so the hour that follows
// changes nothing.
TEST_F(TimeCountTest, LimitDayCatchesUpOneDayPerCheckAndNoMinuteWithoutIncome) {
    StartAt(2026, 12, 17, 12);
    LocalSave::SetString("FirstGameDate", std::to_string(wall->NowUnixSeconds() - 5 * 86400));
    TimeCountCtrl::Instance().Init();
    EXPECT_EQ(TimeCountCtrl::Instance().LimitDay(), 1);
    // No factory earns: an hour adds no minute and no further day check.
    Seconds(3600, 1.0);
    EXPECT_EQ(TimeCountCtrl::Instance().CountMinute(), 0);
    EXPECT_EQ(TimeCountCtrl::Instance().LimitDay(), 1);
}

TEST_F(TimeCountTest, ANewLocalDayResetsTheLastDate) {
    // The day change is judged in local time, so the zone is pinned to UTC; tzset makes the C
    // library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    StartAt(2026, 12, 17, 12);
    LocalSave::SetString("LAST_DATE_TIME", "12/15/2026 12:00:00 AM");
    TimeCountCtrl::Instance().Init();
    // The stored date is two days old and is replaced by today's midnight, which brings the
    // interval to 0. From 12:00 the next midnight is 12 hours away, hence the text below.
    EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME", ""), "12/17/2026 12:00:00 AM");
    EXPECT_EQ(TimeCountCtrl::Instance().dayInterval, 0);
    EXPECT_EQ(TimeCountCtrl::Instance().GetNexDayIntervalDes(), "12:00:00");
}

}  // namespace
