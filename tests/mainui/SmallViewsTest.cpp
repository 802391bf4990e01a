/*
 * Checks small view components one at a time: each is attached to a bare node under a test canvas,
 * fed by manager state, messages or time steps, and read back. Most of them take their values from
 * a singleton when a message arrives, so a test changes the singleton first and sends the message
 * second. The canvas matching is a plain calculation and needs no fixture.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/views/ADIconProxy.h"
#include "framework/views/BannerAdaptProxy.h"
#include "framework/views/CanvasAdapt.h"
#include "framework/views/FingerGuideProxy.h"
#include "framework/views/RewardBtnProxy.h"
#include "framework/views/RewardCountProxy.h"
#include "live/notads/NotAdsMgr.h"
#include "platform/ads/TavoAdMgr.h"
#include "support/UiFixture.h"

namespace {

class SmallViewsTest : public UiFixture {};

TEST_F(SmallViewsTest, AdBadgeKeepsTheBoughtRemovalWhenANoAdsPeriodEnds) {
    auto* canvas = MakeCanvas("Canvas");
    auto* badge = MakeNode("badge", canvas, {40, 40});
    auto* proxy = badge->AddComponent<ADIconProxy>();
    proxy->adType = ADType::Spin;
    Frames(1);
    EXPECT_TRUE(badge->activeSelf());

    TavoAdMgr::Instance().removeADType = RemoveADType::Plus;
    // The message carries no value; the badge reads the removal type set just before. Sent the
    // other way round, it would still see the old one.
    Send::SendMsg(SendType::RemoveAd);
    EXPECT_FALSE(badge->activeSelf());
    // A no-ads period ending must not bring back the badge of removed rewarded ads.
    Send::SendMsg(SendType::LimitNotAdMsg);
    EXPECT_FALSE(badge->activeSelf());

    TavoAdMgr::Instance().removeADType = RemoveADType::None;
    Send::SendMsg(SendType::LimitNotAdMsg);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(SmallViewsTest, BannerLiftsAndLowersTheElement) {
    auto* canvas = MakeCanvas("Canvas");
    auto* bar = MakeNode("bar", canvas, {100, 50}, {0, -500});
    auto* rt = bar->GetComponent<eng::RectTransform>();
    bar->AddComponent<BannerAdaptProxy>();
    Frames(1);
    TavoAdMgr::Instance().showBanner = true;
    Send::SendMsg(SendType::OnBannerShow);
    // The banner lifts the bar by 80, from -500 to -420. Hiding it must return exactly to -500, so
    // that repeated banners do not make the bar drift.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -420);
    TavoAdMgr::Instance().showBanner = false;
    Send::SendMsg(SendType::OnBannerShow);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -500);
}

TEST(CanvasAdaptMatch, TabletsMatchHeightPhonesWidth) {
    // The choice follows width over height: 1536 / 2048 = 0.75 matches the height, 1080 / 1920 =
    // 0.5625 matches the width. A height of 0 gives 0 as well, so a screen without a size causes
    // no bad ratio.
    EXPECT_FLOAT_EQ(CanvasAdapt::MatchFor({1536, 2048}, 1), 1);
    EXPECT_FLOAT_EQ(CanvasAdapt::MatchFor({1080, 1920}, 1), 0);
    EXPECT_FLOAT_EQ(CanvasAdapt::MatchFor({100, 0}, 1), 0);
}

TEST_F(SmallViewsTest, FingerGuideComesBackToTheCentreAfterEachCircle) {
    auto* canvas = MakeCanvas("Canvas");
    auto* guide = MakeNode("guide", canvas, {10, 10});
    MakeNode("hand", guide, {10, 10});
    auto* finger = guide->AddComponent<FingerGuideProxy>();
    finger->speed = 90;
    // One circle of 360 degrees at 90 degrees a second, in 0.1 s steps, then the turn.
    for (int i = 0; i < 40; ++i) finger->Step(0.1f);
    EXPECT_NEAR(finger->handPos.x, 0, 1e-3);
    EXPECT_NEAR(finger->handPos.y, 0, 1e-3);
    // 20 steps are 180 degrees, the point of the second circle furthest from the centre; the next
    // 20 close it.
    for (int i = 0; i < 20; ++i) finger->Step(0.1f);
    EXPECT_GT(finger->handPos.x, 0);  // now on the right circle
    for (int i = 0; i < 20; ++i) finger->Step(0.1f);
    EXPECT_NEAR(finger->handPos.x, 0, 1e-3);
    EXPECT_NEAR(finger->handPos.y, 0, 1e-3);
}

TEST_F(SmallViewsTest, RewardCountAndCapButton) {
    auto* canvas = MakeCanvas("Canvas");
    auto* label = MakeNode("count", canvas, {100, 40});
    label->AddComponent<eng::Text>();
    auto* count = label->AddComponent<RewardCountProxy>();
    count->adType = ADType::Spin;
    auto* button = MakeNode("button", canvas, {100, 40});
    auto* badge = MakeNode("ad", button, {20, 20});
    auto* hidden = MakeNode("hidden", button, {20, 20});
    auto* time = MakeNode("time", button, {80, 20});
    auto* timeText = time->AddComponent<eng::Text>();
    auto* cap = button->AddComponent<RewardBtnProxy>();
    cap->adType = ADType::Spin;
    cap->imgADIcon = badge;
    cap->hideList = {hidden};
    cap->txtTime = timeText;
    // Runs one frame so the components start before the first message reaches them.
    Frames(1);

    // The manager counts rewards already taken, while the label shows those left: 10 - 7 = 3.
    NotAdsMgr::Instance().AddRewardPlusCount(ADType::Spin, 7);
    Send::SendMsg(SendType::RewadPlusCountChange);
    EXPECT_NE(count->txtPlus->text().find("3/10"), std::string::npos) << count->txtPlus->text();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(time->activeSelf());

    // 7 + 3 reaches the cap of 10. The button then hides its ad icon and everything in hideList,
    // and shows the waiting time instead.
    NotAdsMgr::Instance().AddRewardPlusCount(ADType::Spin, 3);
    Send::SendMsg(SendType::RewadPlusCountChange);
    EXPECT_NE(count->txtPlus->text().find("0/10"), std::string::npos) << count->txtPlus->text();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(time->activeSelf());
    EXPECT_EQ(timeText->text().size(), 8u);  // hh:mm:ss to midnight
}

}  // namespace
