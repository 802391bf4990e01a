/*
 * Exercises the platform front end to end: ad strategies, timed and click ads, cool-downs, the
 * start routine, the reward box, the log viewer and the privacy gate. Adapters that count, hold or
 * record calls replace the real one, while the captured log shows which scenes and strategies were
 * chosen. Ad steps and dialogs advance over frames, so the tests pump frames between an action and
 * its check. The privacy tests build on the same fixture and follow the agreement routine by its
 * handle.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/save/LocalSave.h"
#include "framework/sound/SettingsMgr.h"
#include "platform/PrivacyPolicy.h"
#include "platform/VideoBox.h"
#include "platform/config/Version.h"
#include "support/PlatformFixture.h"
#include "support/TestHttpServer.h"

namespace {

// Counts the native ads and shows where they were asked for.
class CountingAdapter : public HeldVideoAdapter {
public:
    // Answers at once with code 0, so a strategy step made of a native ad succeeds without the
    // test having to answer it.
    void showCustomAd(AdPos, AdSize, AdResultCallback cb) override {
        ++customAds;
        if (cb) cb(0, "");
    }
    int customAds = 0;
};

class PlatformManagerTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Nothing listens at this address, so a config request fails quickly and no test depends
        // on a network.
        RemoteConfig::Instance().ConfigUrl = TestHttpServer::ClosedBase() + "/";
    }
    PlatformManager& front() { return PlatformManager::Instance(); }
    // The front takes ownership of the adapter; the reference returned stays good until another
    // adapter replaces it.
    CountingAdapter& UseCounting() {
        auto adapter = std::make_unique<CountingAdapter>();
        auto* raw = adapter.get();
        front().SetAdapter(std::move(adapter));
        return *raw;
    }
    void DemoMode() {
        RemoteConfig::Instance().ChooseMode();  // the template: ADMode_Demo
    }
    eng::LogCapture log;
};

TEST_F(PlatformManagerTest, SceneAdsFollowTheStrategy) {
    DemoMode();
    front().showAd("home");
    EXPECT_TRUE(log.Contains("广告场景:home,策略:customAd,rewardedAd,启动进入游戏广告"));
    bool ok = false;
    // A scene without a strategy still reports success, so a caller waiting for the callback goes
    // on.
    front().showAd("X", [&ok] { ok = true; });
    EXPECT_TRUE(log.Contains("广告场景:X,没有配置广告策略"));
    EXPECT_TRUE(ok);
}

TEST_F(PlatformManagerTest, StrategyRunsInOrderAndFailsWithTheHighestCode) {
    auto& adapter = UseCounting();
    std::string failure;
    bool ok = false;
    // The last entry is a plain description and shows no ad. The four before it form two runs of
    // two, and the steps within a run follow one another.
    front().showAd("s", {" customAd", "customAd", "rewardedAd", "rewardedAd", "描述"}, [&ok] { ok = true; },
                   [&failure](const std::string& msg) { failure = msg; });
    EXPECT_EQ(adapter.customAds, 1);  // " customAd" is trimmed; the run of two shows one after the other
    Frames(10);
    EXPECT_EQ(adapter.customAds, 2);
    // One video is pending although two were listed, since the second waits for the answer to the
    // first.
    ASSERT_EQ(adapter.pending.size(), 1u);
    adapter.Answer(2);
    Frames(10);
    ASSERT_EQ(adapter.pending.size(), 1u);  // later steps still run
    adapter.Answer(1);
    Frames(10);
    EXPECT_FALSE(ok);
    // The first video answered 2 and the second 1. The message kept belongs to the higher code,
    // not to the later answer.
    EXPECT_EQ(failure, "closed");
}

TEST_F(PlatformManagerTest, ClickAdsFireOnMultiplesInStrategyOrder) {
    // Click 30 is a multiple of both 5 and 6, so both ads fire, in table order. The entry with
    // period 0 must be passed over, as no count is a multiple of it.
    front().clickDict = {{5, "customAd,点击5次广告"}, {6, "customAd,点击6次广告"}, {0, "customAd"}};
    for (int i = 0; i < 29; ++i) front().addClickTimes();
    // The first 29 clicks have already fired ads at 5, 6, 10 and so on; clearing the log leaves
    // those of the thirtieth.
    log.Clear();
    front().addClickTimes();
    auto lines = log.Lines();
    std::vector<std::string> scenes;
    for (auto& line : lines)
        if (line.text.rfind("广告场景:", 0) == 0) scenes.push_back(line.text);
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "广告场景:5次点击广告,策略:customAd,点击5次广告");
    EXPECT_EQ(scenes[1], "广告场景:6次点击广告,策略:customAd,点击6次广告");
    EXPECT_TRUE(log.Contains("点击次数:30"));
}

TEST_F(PlatformManagerTest, TimedAdsFireWhenThePeriodPassesAndStopWhilePaused) {
    auto& adapter = UseCounting();
    front().intervalDict = {{30, "customAd"}, {0, "customAd"}};
    // Set by hand because initSDK is not run here.
    front().running = true;
    Seconds(29.5);
    EXPECT_EQ(adapter.customAds, 0);
    Seconds(1);
    EXPECT_EQ(adapter.customAds, 1);
    front().pause();
    Seconds(60);
    EXPECT_EQ(adapter.customAds, 1);
    // About 30.5 s had been counted at the pause. The 60 s spent paused add nothing, so 30 s more
    // passes the 60 s mark once.
    front().resume();
    Seconds(30);
    EXPECT_EQ(adapter.customAds, 2);
}

// After about 200 days of play a float clock no longer moves by a frame step.
TEST_F(PlatformManagerTest, TimedAdsKeepFiringAfterAVeryLongSession) {
    auto& adapter = UseCounting();
    front().intervalDict = {{30, "customAd"}};
    front().running = true;
    // 16,777,216 is 2 to the power 24, above which neighbouring floats are 2 apart and a short
    // frame step would be rounded away. A stretch of 30 s contains one multiple of 30, hence one
    // ad.
    front().time = 16'777'216.0 + 5;
    Seconds(30);
    EXPECT_EQ(adapter.customAds, 1);
}

TEST_F(PlatformManagerTest, NativeAdCoolDownRefusesWithRemainingSeconds) {
    auto& adapter = UseCounting();
    front().customAdInterval = 10;
    std::vector<std::pair<int, std::string>> results;
    auto cb = [&results](int code, const std::string& msg) { results.emplace_back(code, msg); };
    front().showCustomAd({}, {}, cb);
    // At 3.5 s there are 6.5 s left, reported rounded up as 7. The last call comes at 10.5 s, past
    // the cool-down of 10, and is shown.
    wall->Advance(3.5);
    front().showCustomAd({}, {}, cb);
    front().showCustomAd({}, {}, {});  // silent without a callback
    wall->Advance(7);
    front().showCustomAd({}, {}, cb);
    EXPECT_EQ(adapter.customAds, 2);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1], (std::pair<int, std::string>{1, "广告冷却中,剩余冷却时间:7秒"}));
}

TEST_F(PlatformManagerTest, ThirdVideoStartsTheAttributionOnce) {
    // The attribution starts with the third video and logs this line because the user has no
    // attribution id; the fourth and fifth must not start it again.
    for (int i = 0; i < 5; ++i) front().showVideo({});
    EXPECT_EQ(log.Count("当前用户来源不是UC"), 1);
}

TEST_F(PlatformManagerTest, VibrationIsThrottledTo100Ms) {
    struct Vib : AdapterBase {
        void vibrate(const std::string& type) override { types.push_back(type); }
        std::vector<std::string> types;
    };
    auto adapter = std::make_unique<Vib>();
    auto* vib = adapter.get();
    front().SetAdapter(std::move(adapter));
    front().vibrateShort();
    wall->Advance(0.05);
    front().vibrateShort();
    // The third call comes 110 ms after the first but 60 ms after the refused one. It passes, so a
    // refused call does not restart the wait.
    wall->Advance(0.06);
    front().vibrateShort();
    EXPECT_EQ(vib->types, (std::vector<std::string>{"light", "light"}));
}

TEST_F(PlatformManagerTest, StartRoutineReadsTheDemoTablesThenShowsHome) {
    // The closed port gives the normal mode; a document that does not parse keeps the demo.
    TestHttpServer server;
    server.Route("/蛋厂/com.test.egg.json", {200, "{broken"});
    RemoteConfig::Instance().ConfigUrl = server.Base() + "/";
    ASSERT_TRUE(RunToEnd(front().initSDK()));
    EXPECT_TRUE(front().running);
    EXPECT_EQ(front().intervalDict.size(), 2u);
    EXPECT_EQ(front().clickDict.front(), (std::pair<int, std::string>{5, "customAd,点击5次广告"}));
    EXPECT_FALSE(front().openBanner);
    // The home ad follows a little after the start routine has ended, so more frames are needed
    // before it can be logged.
    Seconds(3.1);
    EXPECT_TRUE(log.Contains("广告场景:home,策略:customAd,rewardedAd,启动进入游戏广告"));
}

TEST_F(PlatformManagerTest, MalformedTableEntriesAreSkipped) {
    // The first pair is the one entry that survives: "x" is not a number, the second 30 is a
    // duplicate, [5] has no strategy and "no" is not a pair. Click is an object where a list is
    // expected and gives an empty table, and the unreadable interval falls back to 1.
    RemoteConfig::Instance().adConf = nlohmann::json::parse(
        R"({"Interval":[[30,"customAd"],["x","a"],[30,"again"],[5],"no"],"Click":{"a":1},"CustomAdInterval":"nope"})");
    // The start routine chooses its mode from config again, so the table must be stored there
    // under the normal mode's name.
    RemoteConfig::Instance().config["ADMode_Normal"] = RemoteConfig::Instance().adConf;
    ASSERT_TRUE(RunToEnd(front().initSDK()));  // closed port: the normal mode above
    EXPECT_EQ(front().intervalDict, (std::vector<std::pair<int, std::string>>{{30, "customAd"}}));
    EXPECT_TRUE(front().clickDict.empty());
    EXPECT_EQ(front().customAdInterval, 1);
}

TEST_F(PlatformManagerTest, RewardBoxFillsByTapsAndEndsThroughAVideo) {
    bool ended = false;
    front().showAd("s", {"box"}, [&ended] { ended = true; });
    ASSERT_EQ(front().boxCount(), 1);
    VideoBox* box = front().box(0);
    EXPECT_TRUE(log.Contains("当前屏幕方向是竖屏"));
    int taps = 0;
    // No frame runs between taps, so the bar cannot drain meanwhile. The limit of 20 turns a box
    // that does not fill into a failure instead of an endless loop.
    while (box->value < box->videoTimes && taps < 20) {
        box->ClickBox();
        ++taps;
    }
    EXPECT_GE(taps, 7);  // 5 to 7 needed: 0.8 per tap up to 3, then 0.5
    Frames(20);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_TRUE(ended);
    EXPECT_TRUE(log.Contains("宝箱结束"));
    // Without taps the bar drains back to empty.
    front().showAd("s", {"box"});
    // The finished box is hidden but keeps index 0, so the new one is at index 1.
    box = front().box(1);
    box->ClickBox();
    box->ClickBox();
    Seconds(1);
    EXPECT_EQ(box->value, 0);
}

TEST_F(PlatformManagerTest, LogViewerKeepsABoundedRingAndVersionOpensItOnTheSeventhTap) {
    front();  // subscribes to the log
    size_t capacity = front().logBook().capacity();
    // Twenty lines more than the ring holds push out the oldest ones. Numbering starts at 0, so
    // the newest is capacity + 19.
    for (size_t i = 0; i < capacity + 20; ++i) eng::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(front().logBook().Count(), capacity);
    EXPECT_NE(front().logBook().At(capacity - 1).find("]:line " + std::to_string(capacity + 19)), std::string::npos);
    EXPECT_EQ(front().logBook().At(0).front(), '[');

    auto* label = eng::GameObject::Create("version")->AddComponent<Version>();
    Frames(1);
    EXPECT_NE(label->text().find(",版本名称:1.0.1"), std::string::npos);
    for (int i = 0; i < 6; ++i) label->AddClickTimes();
    EXPECT_EQ(front().logView(), nullptr);
    label->AddClickTimes();
    ASSERT_NE(front().logView(), nullptr);
    // With the viewer hidden but still existing, one further tap is enough to show it again.
    front().logView()->SetActive(false);
    label->AddClickTimes();
    EXPECT_TRUE(front().logView()->activeSelf());
}

TEST_F(PlatformManagerTest, ToastGoesAfterThreeSeconds) {
    front().showTip("hello");
    auto* tip = front().canvas()->Find("ADTip");
    ASSERT_NE(tip, nullptr);
    Seconds(2.9);
    EXPECT_FALSE(tip->destroyed());
    Seconds(0.2);
    EXPECT_EQ(front().canvas()->Find("ADTip"), nullptr);
}

// ---- privacy gate

class PrivacyGateTest : public PlatformManagerTest {
protected:
    // The handle lets a test check whether the wait has finished while frames go on.
    eng::RoutineHandle StartWait() { return CoDelegator::StartRoutine(front().waitAgreement()); }
};

TEST_F(PrivacyGateTest, FirstStartWaitsForAgreeThenStartsThePlatform) {
    front().showFirstStartTip();
    ASSERT_NE(front().FirstStartTip(), nullptr);
    EXPECT_TRUE(log.Contains("显示隐私协议"));
    auto wait = StartWait();
    Seconds(5);
    EXPECT_FALSE(wait->done);
    EXPECT_FALSE(front().running);
    EXPECT_TRUE(front().AgreePrivacy());
    EXPECT_EQ(LocalSave::GetInt("agreeUserAgreement", 0), 1);
    // Agreement does not start the platform in the same moment: after 0.4 s its first line is
    // still missing, so the test then pumps until the routine ends.
    Seconds(0.4);
    EXPECT_FALSE(log.Contains("编辑器环境 SDK 初始化"));
    ASSERT_TRUE(PumpUntil([&] { return wait->done; }));
    EXPECT_TRUE(log.Contains("编辑器环境 SDK 初始化"));
    EXPECT_TRUE(front().running);
    EXPECT_EQ(front().FirstStartTip(), nullptr);
}

TEST_F(PrivacyGateTest, LaterStartShowsNoDialog) {
    LocalSave::SetInt("agreeUserAgreement", 1);
    front().showFirstStartTip();
    EXPECT_TRUE(log.Contains("已经同意隐私协议"));
    EXPECT_EQ(front().FirstStartTip(), nullptr);
    auto wait = StartWait();
    EXPECT_TRUE(PumpUntil([&] { return wait->done; }));
}

TEST_F(PrivacyGateTest, ClosedDialogComesBackAndDeclineQuits) {
    front().showFirstStartTip();
    auto wait = StartWait();
    // Closing is not an answer. The dialog returns within a few frames and the routine keeps
    // waiting.
    EXPECT_TRUE(front().ClosePrivacy());
    Frames(3);
    ASSERT_NE(front().FirstStartTip(), nullptr);
    EXPECT_FALSE(wait->done);
    EXPECT_TRUE(front().DeclinePrivacy());
    EXPECT_TRUE(runtime->quitRequested());
    Frames(3);
    EXPECT_EQ(front().FirstStartTip(), nullptr);
    // A refusal is not stored as consent, so the flag still reads 0.
    EXPECT_EQ(LocalSave::GetInt("agreeUserAgreement", 0), 0);
}

TEST_F(PrivacyGateTest, AdapterWithoutAgreementGoesOnAtOnce) {
    UseHeldAdapter().needAgreement = false;
    front().showFirstStartTip();
    EXPECT_TRUE(log.Contains("不需要隐私协议"));
    EXPECT_EQ(front().FirstStartTip(), nullptr);
    // The flag is stored even though no dialog was shown.
    EXPECT_EQ(LocalSave::GetInt("agreeUserAgreement", 0), 1);
}

TEST_F(PrivacyGateTest, UserAgreementFillsEveryPlaceholder) {
    front().ShowUserAgreement();
    const std::string& text = front().userAgreementText;
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
    size_t first = text.find("Co");
    ASSERT_NE(first, std::string::npos);
    // The search resumes behind the first match, two characters on, so the same occurrence is not
    // counted twice.
    EXPECT_NE(text.find("Co", first + 2), std::string::npos);  // the company appears twice
    EXPECT_NE(text.find("a@b.c"), std::string::npos);
    EXPECT_NE(text.find("Street 1"), std::string::npos);
}

// The agreement opens before the game has chosen its language: it follows the stored choice, else
// the device's language; a language the game does not offer reads the English text.
TEST_F(PrivacyGateTest, UserAgreementIsInThePlayersLanguage) {
    using eng::SystemLanguage;
    struct Case {
        int stored;  // -1: nothing stored yet
        SystemLanguage device;
        const char* heading;
    } cases[] = {
        {-1, SystemLanguage::English, "User Agreement"},
        {-1, SystemLanguage::Swedish, "User Agreement"},
        {-1, SystemLanguage::German, "Nutzungsvereinbarung"},
        {-1, SystemLanguage::Chinese, "用户协议"},
        {40, SystemLanguage::German, "用户协议"},
        {41, SystemLanguage::English, "用戶協議"},
        {10, SystemLanguage::Japanese, "User Agreement"},
    };
    auto& settings = SettingsMgr::Instance();
    auto device = settings.deviceLanguage;
    // A stored choice wins over the device: 40 reads Chinese on a German device, and 10 reads
    // English on a Japanese one. With no key stored, the device language decides.
    for (const Case& c : cases) {
        if (c.stored < 0) {
            runtime->store().DeleteKey(SettingsMgr::CUR_LANGUAGE_KEY);
        } else {
            LocalSave::SetInt(SettingsMgr::CUR_LANGUAGE_KEY, c.stored);
        }
        settings.deviceLanguage = [&c] { return c.device; };
        front().ShowUserAgreement();
        EXPECT_EQ(front().userAgreementText.rfind(c.heading, 0), 0u) << c.stored << " " << static_cast<int>(c.device);
    }
    // The function set in the loop holds a reference to the loop's case, so the saved one has to
    // go back before the cases are gone.
    settings.deviceLanguage = device;
}

}  // namespace
