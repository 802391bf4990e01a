/*
 * Drives the Android ad adapter against a fake bridge and checks both the calls it makes and the
 * results it reports. A test makes a request, answers as the ad library through the listener
 * proxies, then lets queued work run: RunUi for the UI thread, Frames for hand-offs to the main
 * thread. Video results carry 0 for a confirmed reward, 1 for an early close and 2 for a failed
 * load. The name constants come from android_ad, so expected calls are built from them and not
 * typed out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/startup/CoDelegator.h"
#include "platform/adapter/android/AndroidAdAdapter.h"
#include "platform/adapter/android/AndroidAdNames.h"
#include "support/PlatformFixture.h"
#include "FakeAdBridge.h"

namespace {

using namespace android_ad;

class AndroidAdAdapterTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        bridge = std::make_shared<FakeAdBridge>();
        adapter = std::make_unique<AndroidAdAdapter>(bridge);
    }
    void TearDown() override {
        // The adapter goes first, so its destructor runs before the base fixture is torn down.
        adapter.reset();
        PlatformFixture::TearDown();
    }
    // Initialises with the library answering at once (or failing).
    void Init(bool ok = true) {
        // The routine must start before the answer, because the fake can only answer through a
        // proxy that the adapter has already made. The frames then let the routine notice the
        // answer and finish.
        auto handle = CoDelegator::StartRoutine(adapter->init());
        bridge->Answer(kInitCallback, ok ? kInitSuccess : kInitFailed, {std::string("no network")});
        Frames(40);
        ASSERT_TRUE(handle->done);
    }
    // A video request whose results are recorded.
    void Request() {
        adapter->showVideo([this](int code, const std::string& msg) { results.push_back({code, msg}); });
    }
    // Answers the video listener and runs one frame, since the adapter applies the notification on
    // the main thread and not inside the call.
    void Reward(const char* method) {
        bridge->Answer(kRewardVideoListener, method, {std::string("err")});
        Frames(1);
    }
    // Gives the position of the first matching call, or -1 if it was never made.
    int Index(const std::string& what) const {
        auto whats = bridge->Whats();
        auto it = std::find(whats.begin(), whats.end(), what);
        return it == whats.end() ? -1 : static_cast<int>(it - whats.begin());
    }

    std::shared_ptr<FakeAdBridge> bridge;
    std::unique_ptr<AndroidAdAdapter> adapter;
    std::vector<std::pair<int, std::string>> results;
};

// These three build the same text that FakeAdBridge records, so a change to its format must be
// made here as well.
std::string Static(const char* cls, const char* method) { return std::string("static ") + cls + "." + method; }
std::string Call(const char* cls, const char* method) { return std::string("call ") + cls + "." + method; }
std::string New(const char* cls) { return std::string("new ") + cls; }

TEST_F(AndroidAdAdapterTest, InitialisesInOrderThenPreloadsOnceTheLibraryAnswers) {
    auto handle = CoDelegator::StartRoutine(adapter->init());
    Frames(60);
    EXPECT_FALSE(handle->done);  // waits for the answer
    // No ad object may exist until the library has answered.
    EXPECT_EQ(bridge->Count(New(kRewardVideoAd)), 0);
    std::vector<int> order = {Index(Static(kUnionSdk, kOnPrivacyAgreed)), Index(Static(kAdManager, kGetInstance)),
                              Index(New(kConfigBuilder)), Index(Call(kConfigBuilder, kSetMediaId)),
                              Index(Call(kConfigBuilder, kSetDebug)), Index(Call(kConfigBuilder, kBuild)),
                              Index(Call(kAdManager, kInit))};
    // A missing first call would give -1 and still sort, hence the extra check on the front. A
    // later one that is missing puts -1 after a larger number and breaks the order.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()) && order.front() >= 0) << ::testing::PrintToString(order);
    bridge->Answer(kInitCallback, kInitSuccess);
    Frames(40);
    EXPECT_TRUE(handle->done);
    EXPECT_GT(Index(New(kRewardVideoAd)), Index(Call(kAdManager, kInit)));
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kLoadAd)), 1);
    // The preload has been started but not answered, so there is nothing to play yet.
    EXPECT_FALSE(adapter->rewardedAdReady());
}

// A library that never answers would hold the start-up for ever: after the time-out it goes on.
TEST_F(AndroidAdAdapterTest, AnUnansweredInitialisationGoesOnAfterItsTimeOut) {
    eng::LogCapture log;
    auto handle = CoDelegator::StartRoutine(adapter->init());
    // Stops one second short of the limit; the two seconds below then cross it.
    Seconds(AndroidAdAdapter::kInitTimeout - 1);
    EXPECT_FALSE(handle->done);
    Seconds(2);
    EXPECT_TRUE(handle->done);
    EXPECT_TRUE(log.Contains(kLogInitTimeout));
    // The time-out leads to the same preload as a real answer.
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kLoadAd)), 1);
}

TEST_F(AndroidAdAdapterTest, AFailedInitialisationStillStartsThePreload) {
    eng::LogCapture log;
    Init(false);
    EXPECT_TRUE(log.Contains(std::string(kLogInitFailed) + "no network"));
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kLoadAd)), 1);
}

// Results come only with the frame after the notification, and code 0 only after the reward is
// confirmed and the ad then closed.
TEST_F(AndroidAdAdapterTest, CodeZeroOnlyAfterVerifyThenCloseAppliedOnTheNextFrame) {
    Init();
    Reward(kOnAdReady);
    ASSERT_TRUE(adapter->rewardedAdReady());
    Request();
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kShowAd)), 1);
    // Answers directly and not through Reward, which would run the frame and hide the moment in
    // between.
    bridge->Answer(kRewardVideoListener, kOnAdClose);
    EXPECT_TRUE(results.empty());  // still on the library's thread
    Frames(1);
    ASSERT_EQ(results.size(), 1u);
    // A close without a confirmed reward is code 1.
    EXPECT_EQ(results[0], (std::pair<int, std::string>{1, kMsgRewardCancelled}));
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kLoadAd)), 2);  // the next preload
    Reward(kOnAdReady);
    Request();
    Reward(kOnRewardVerify);
    // The confirmation alone reports nothing; the adapter remembers it until the ad is closed.
    EXPECT_EQ(results.size(), 1u);
    Reward(kOnAdClose);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], (std::pair<int, std::string>{0, kMsgRewardDone}));
}

TEST_F(AndroidAdAdapterTest, ThreeFailedLoadsReportCodeTwoFourTimesAndTheNextRequestStartsAgain) {
    // Init is not called in this test, so no preload exists.
    Request();  // before any preload: a load that plays itself
    for (int i = 0; i < 3; ++i) Reward(kOnAdFailed);
    // Each of the three failures reports its own error, and the third adds a closing message: 3 +
    // 1 = 4 results.
    ASSERT_EQ(results.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(results[i], (std::pair<int, std::string>{2, "err"}));
    EXPECT_EQ(results[3], (std::pair<int, std::string>{2, kMsgTooManyLoads}));
    EXPECT_FALSE(adapter->hasRewardedAd());
    // Every failed ad is destroyed, which leaves none behind once the adapter gives up.
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kDestroy)), 3);
    eng::LogCapture log;
    Request();
    // The load count in the log is back at 1, so giving up does not block later requests.
    EXPECT_TRUE(log.Contains("第1次加载"));
    Reward(kOnAdReady);
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kShowAd)), 1);  // autoplay
}

// A request that finds the preload still loading is answered: the ad plays once it is ready.
TEST_F(AndroidAdAdapterTest, ARequestDuringThePreloadPlaysTheAdWhenReady) {
    Init();
    Request();
    // The preload has not been answered yet, so the request can only be noted.
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kShowAd)), 0);
    Reward(kOnAdReady);
    EXPECT_EQ(bridge->Count(Call(kRewardVideoAd, kShowAd)), 1);
    Reward(kOnRewardVerify);
    Reward(kOnAdClose);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, 0);
}

TEST_F(AndroidAdAdapterTest, BannerWorkRunsOnlyOnTheUiThreadAndTwoRequestsLeaveOneBanner) {
    std::vector<bool> shown;
    adapter->showBanner([&shown](bool ok) { shown.push_back(ok); });
    EXPECT_EQ(bridge->Count(New(kBannerAd)), 0);  // not before the UI thread runs
    bridge->RunUi();
    adapter->showBanner([&shown](bool ok) { shown.push_back(ok); });
    bridge->RunUi();
    // The second request destroys the first banner before it makes its own, so two are created and
    // one remains.
    EXPECT_EQ(bridge->Count(Call(kBannerAd, kDestroy)), 1);
    // The answer goes to the latest listener, that of the second request, which is why only one
    // result is recorded.
    bridge->Answer(kBannerListener, kOnAdReady, {bridge->NewView()});
    // Placing the view is UI-thread work, while the result is handed to the main thread, so both
    // queues have to run.
    bridge->RunUi();
    Frames(1);
    EXPECT_EQ(shown, std::vector<bool>{true});
    for (const auto& call : bridge->calls) {
        if (call.what.rfind("proxy ", 0) == 0) continue;  // the listener is made with the request
        if (call.what.find(kBannerAd) != std::string::npos || call.what.find("addContentView") != std::string::npos ||
            call.what.find(kLayoutParams) != std::string::npos)
            EXPECT_TRUE(call.onUi) << call.what;
    }
    EXPECT_EQ(bridge->Count(New(kBannerAd)), 2);
    EXPECT_TRUE(adapter->bannerAd());
    adapter->hideBanner();
    // Hiding is queued as well, and the banner is held until the UI thread has run.
    bridge->RunUi();
    EXPECT_FALSE(adapter->bannerAd());
}

TEST_F(AndroidAdAdapterTest, NativeViewsAreForgottenOnceDestroyedAndInterstitialsReleased) {
    int closed = 0;
    adapter->showCustomAd({}, {}, [&closed](int code, const std::string&) { closed += code == 0; });
    BridgeObject view = bridge->NewView();
    // The view arrives as an argument of the notification and is known to the adapter only after
    // the UI work has run.
    bridge->Answer(kNativeExpressListener, kOnAdReady, {view});
    bridge->RunUi();
    EXPECT_EQ(adapter->nativeView(), view);
    bridge->Answer(kNativeExpressListener, kOnAdClose, {view});
    bridge->RunUi();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(adapter->nativeView());
    adapter->showCustomAd({}, {}, nullptr);
    bridge->RunUi();
    // The view's class name contains its own id, so this counts calls on this one view: the close
    // destroyed it, and the next request must not do so again.
    EXPECT_EQ(bridge->Count("call " + bridge->ClassOf(view) + "." + kDestroy), 1);  // not destroyed twice
    EXPECT_EQ(bridge->Count("release " + std::string(kNativeExpressAd)), 1);
    // Interstitials: each new one releases the one before.
    int done = 0;
    adapter->showInterstitialAd([&done](int code, const std::string&) { done += code == 0; });
    bridge->Answer(kInterstitialListener, kOnAdReady);
    // No frame is run in this part: the interstitial is shown straight from the notification.
    EXPECT_EQ(bridge->Count(Call(kInterstitialAd, kShowVideoAd)), 1);
    bridge->Answer(kInterstitialListener, kOnAdClose);
    // A null callback is accepted.
    adapter->showInterstitialAd(nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bridge->Count("release " + std::string(kInterstitialAd)), 1);
}

TEST_F(AndroidAdAdapterTest, PlacementsRotatePerKindAndExitConfirmQuits) {
    // The ids are set after the adapter was built, so it has to read them when it makes a request.
    PlatformConfig::Instance().RewardedId = {"r1", "r2"};
    PlatformConfig::Instance().InterstitialId = {"i1", "i2"};
    std::vector<std::string> ids;
    Request();
    Reward(kOnAdFailed);
    adapter->showInterstitialAd(nullptr);
    Reward(kOnAdFailed);
    for (const auto& call : bridge->calls)
        if (call.what == New(kAdParamsBuilder)) ids.push_back(call.args.at(0));
    // Videos go r1, r2 and back to r1 as each failure starts the next load. The interstitial
    // between them starts at i1 and does not move the video rotation.
    EXPECT_EQ(ids, (std::vector<std::string>{"r1", "r2", "i1", "r1"}));
    adapter->exitGame();
    bridge->Answer(kExitCallback, kOnExitCancel);
    // Cancelling the exit dialog leaves the application running.
    EXPECT_EQ(bridge->quits, 0);
    bridge->Answer(kExitCallback, kOnExitConfirm);
    EXPECT_EQ(bridge->quits, 1);
}

}  // namespace
