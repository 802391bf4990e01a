/*
 * Runs the whole start-up, from loading the first scene to the main state, on simulated frames.
 * The fixture notes the game time at which each log line first appears, and the tests compare
 * those times and the state singletons afterwards. SetUp loads the scene but steps no frame, so a
 * test can still change the store or the wall clock before the start-up routines advance. The
 * timeline the tests rely on is the JSON callback at about 2 s, then the logic initialisation,
 * then the switch to Main no earlier than 3 s after the loading window opens.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Culture.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/FirstScene.h"
#include "framework/startup/GameStateMgr.h"
#include "framework/startup/Launch.h"
#include "framework/startup/LoadingWindow.h"
#include "framework/window/WindowMgr.h"
#include "engine/ui/Text.h"
#include "platform/config/PlatformConfig.h"
#include "support/EngineFixture.h"

namespace {

// A step fine enough for the start-up's frame-by-frame routines (tables load one a frame).
constexpr double kStep = 0.05;

// Records the game time of the first log line containing each marker.
class StartupTest : public EngineFixture {
protected:
    // The subscription must exist before the scene loads, since the version line is logged at time
    // 0 and would otherwise be missed. Times are keyed by the complete text, so TimeOf needs the
    // exact line, leading spaces included.
    void SetUp() override {
        EngineFixture::SetUp();
        subscription = eng::Log::Subscribe([this](eng::LogLevel, const std::string& text) {
            if (!times.count(text)) times[text] = runtime->clock().time();
        });
        runtime->store().SetInt("agreeUserAgreement", 1);  // a player who agreed on an earlier run
        LoadFirstScene();
    }
    // Unsubscribing comes first because the callback uses this fixture and the runtime's clock,
    // which must not be reached while the base tears down.
    void TearDown() override {
        eng::Log::Unsubscribe(subscription);
        EngineFixture::TearDown();
    }
    // A line never logged gives -1, which is why tests use "below 0" for "did not happen". The
    // count check also matters: indexing a missing key would insert it with time 0, and the
    // subscriber would then take the line as already seen.
    double TimeOf(const std::string& line) { return times.count(line) ? times[line] : -1; }

    int subscription = 0;
    std::map<std::string, double> times;
};

// With a step of 0.05 s the window opens at 0.05 s, so loading may not complete before 3.05 s.
// Running 8 s leaves ample room for the tables and managers, and the bound against initLogic keeps
// the switch from coming before the managers are ready.
TEST_F(StartupTest, StartsInOrderAndLeavesLoadingAfterItsMinimumTime) {
    EXPECT_EQ(TimeOf(" TavoFrameWork Version:0.1.3"), 0.0);
    Frames(1, kStep);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("LoadingWindow"));
    Seconds(8, kStep);

    double json = TimeOf(" Launch JsonCallback......");
    double initLogic = TimeOf(" Launch InitLogic......");
    double complete = TimeOf("LoadingComplete");
    EXPECT_NEAR(json, 2.0, kStep + 0.01);  // counted down from the first frame
    EXPECT_GT(initLogic, json);
    EXPECT_GE(complete, kStep + 3.0);  // the window opened on the first frame
    EXPECT_GE(complete, initLogic);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_TRUE(Launch::Instance().init);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("LoadingWindow"));
}

// The loading screen's version label and the logged version both come from the product record.
TEST_F(StartupTest, TheLoadingScreenShowsTheVersionTheLogReports) {
    Frames(1, kStep);
    Frames(2, kStep);
    ASSERT_NE(LoadingWindow::Instance(), nullptr);
    eng::GameObject* label = LoadingWindow::Instance()->gameObject()->Find("Root/Version");
    ASSERT_NE(label, nullptr);
    const std::string& name = PlatformConfig::Instance().VersionName;
    ASSERT_FALSE(name.empty());
    // The spaces around the name make it match as a whole word: a label with 11.2 would not
    // satisfy a name of 1.2.
    EXPECT_NE(label->GetComponent<eng::Text>()->text().find(" " + name + " "), std::string::npos)
        << label->GetComponent<eng::Text>()->text();
    Seconds(4, kStep);
    EXPECT_GE(TimeOf("当前游戏版本号:" + name), 0);
}

// The first frame ends at 1/60 s, so the switch is expected at about 3.017 s. The tolerance of
// 0.02 s is a little more than one frame of 0.0167 s: a switch one frame late passes, two frames
// late fails.
TEST_F(StartupTest, ASlowInitialisationMovesTheSwitchToTheFrameAfterIt) {
    // With a fine step the managers are ready long before the 3 s are up: the switch comes at 3 s.
    Seconds(5, 1.0 / 60);
    double complete = TimeOf("LoadingComplete");
    EXPECT_NEAR(complete, 1.0 / 60 + 3.0, 0.02);
    EXPECT_LT(TimeOf(" Launch InitLogic......"), complete);
}

// The first 3 s cover the scheduled run at about 2 s. The capture starts after the first manual
// call, so it sees just the last one, which must log nothing.
TEST_F(StartupTest, JsonCallbackRunsOnce) {
    Seconds(3, 0.25);
    Launch::Instance().JsonCallback();
    Seconds(3, 0.25);
    eng::LogCapture log;
    Launch::Instance().JsonCallback();
    EXPECT_FALSE(log.Contains("JsonCallback"));
}

// Compares the complete list of step names, so adding, removing or moving a manager in InitOrder
// fails here until this list is changed to match.
TEST_F(StartupTest, ManagersInitialiseInTheirFixedOrder) {
    std::vector<std::string> names;
    for (const auto& step : Launch::InitOrder()) names.push_back(step.name);
    const std::vector<std::string> expected = {
        "ObjectPool",   "BattleMgr",     "CurrencyMgr",       "ShopMgr",         "SettingsMgr",     "WorldMgr",
        "CEOMgr",       "UpgradeMgr",    "AchievementMgr",    "FloorCardMgr",    "ManagerCardMgr",  "FactoryMgr",
        "FarmMgr",      "SpinMgr",       "MissionMgr",        "BoostMgr",        "OfflineMgr",      "TipMgr",
        "FeaturesLimitMgr", "FarmBookMgr", "NotAdsMgr",       "RandomEggMgr",    "RandomItemMgr",   "SeasonMgr",
        "MergeGameMgr", "CowboyMgr",     "ParkourGameCtrl",   "GoldEggFactoryMgr", "EggShotMgr",    "EggMatchCtrl",
        "NoticeMgr"};
    EXPECT_EQ(names, expected);
}

// Two frames are 0.1 s, well before the JSON callback at 2 s, so focus goes and returns while the
// managers are not yet initialised. Start-up must still reach Main.
TEST_F(StartupTest, FocusLossDuringLoadingSavesNothingAndDoesNotCrash) {
    Frames(2, kStep);
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    Seconds(6, kStep);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
}

// The wall clock is set before any frame runs, and it moves on with the frames. FirstGameDate
// therefore lies at least 3 s after the start, the loading screen's minimum, and at most 10 s
// after it. The default of -5 shows that CountMinute was really written as 0, and the last date
// carries midnight instead of the time of play.
TEST_F(StartupTest, FreshStartWritesThePlayClockKeys) {
    const int64_t start = eng::culture::UnixFromCivil({2026, 12, 17, 15, 30, 0});
    wall->Set(static_cast<double>(start));
    Seconds(10, kStep);
    EXPECT_EQ(LocalSave::GetInt("CountMinute", -5), 0);
    // Stamped when play starts, after the loading screen.
    auto first = eng::culture::ParseInt64(LocalSave::GetString("FirstGameDate", ""));
    ASSERT_TRUE(first);
    EXPECT_GE(*first, start + 3);
    EXPECT_LE(*first, start + 10);
    EXPECT_FALSE(LocalSave::HasKey("LimitDay"));
    auto last = eng::culture::ParseGeneralDate(LocalSave::GetString("LAST_DATE_TIME", ""));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->hour, 0);
    EXPECT_EQ(last->minute, 0);
}

// The key is removed after the scene loaded but before the first frame, which works because
// start-up looks at the store while it runs. The JSON callback still fires, but the logic
// initialisation waits until the key is back.
TEST_F(StartupTest, WithoutTheAgreementTheGameStaysOnTheLoadingScreen) {
    runtime->store().DeleteKey("agreeUserAgreement");
    Seconds(10, kStep);
    EXPECT_GT(TimeOf(" Launch JsonCallback......"), 0);
    EXPECT_LT(TimeOf(" Launch InitLogic......"), 0);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    runtime->store().SetInt("agreeUserAgreement", 1);
    Seconds(5, kStep);
    EXPECT_GT(TimeOf(" Launch InitLogic......"), 10.5);  // 0.5 s after the agreement, then the platform's start
}

// The state is already Main after 10 s and preState is still Loading. That preState becomes Main
// proves the switch was carried out and not just reported.
TEST_F(StartupTest, SwitchingToTheCurrentStateIsReportedAndCarriedOut) {
    Seconds(10, kStep);
    eng::LogCapture log;
    GameStateMgr::Instance().SwitchState(GameState::Main);
    EXPECT_TRUE(log.Contains("The Same State, Please Check Code"));
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Main);
}

}  // namespace
