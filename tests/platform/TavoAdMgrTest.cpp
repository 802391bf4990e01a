/*
 * Checks when the ad manager pays a reward, what it counts and when a banner takes up height. With
 * the stub a video request is answered inside the call; with the held adapter the test chooses
 * when and with which code it ends. Capped uses and no-ads periods are asked of NotAdsMgr, and
 * stored state is read back from LocalSave. The fixture also records two bus messages, one for
 * watched videos and one for banner changes.
 */
#include <gtest/gtest.h>

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "live/notads/NotAdsMgr.h"
#include "platform/ads/TavoAdMgr.h"
#include "support/PlatformFixture.h"
#include "framework/bus/PayloadRead.h"

namespace {

class TavoAdMgrTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        TavoAdMgr::Instance().Init();
        NotAdsMgr::Instance().Init();
        Send::RegisterMsg(SendType::AddSeasonChallengeValue, BroadcastCallBack(this, &watchKey, [this](const Payload&) {
                              ++watched;
                          }));
        Send::RegisterMsg(SendType::OnBannerShow, BroadcastCallBack(this, &bannerKey, [this](const Payload& p) {
                              bannerMsgs.push_back(PayloadValue<bool>(p, 0, __func__));
                          }));
    }
    TavoAdMgr& ads() { return TavoAdMgr::Instance(); }
    // Returns how often the reward was paid before ShowRewardAD returned. The callback refers to a
    // local, so this is for answers that come inside the request; tests with a held adapter keep
    // their own counter.
    int Reward(ADType type) {
        int granted = 0;
        ads().ShowRewardAD(type, [&granted] { ++granted; });
        return granted;
    }

    // Frames with the ad manager's per-frame upkeep.
    void Upkeep(double seconds) {
        // A second is 60 frames here, so 11 s means 660 updates.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            ads().OnUpdate();
        }
    }

    int watched = 0;
    std::vector<bool> bannerMsgs;
    // Only the addresses matter: two separate objects give the two handlers different keys
    // although both hold 0.
    static inline const char watchKey = 0, bannerKey = 0;
};

TEST_F(TavoAdMgrTest, StubVideoPaysInsideTheRequestAndCounts) {
    EXPECT_EQ(Reward(ADType::Offline), 1);
    EXPECT_EQ(LocalSave::GetInt("FloorRewardADCount", 0), 1);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(LocalSave::HasKey("Reward_Plus_Offline"));  // only capped uses are counted
}

TEST_F(TavoAdMgrTest, EleventhSpinOfADayWaitsForRefresh) {
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Reward(ADType::Spin), 1) << i;
    EXPECT_EQ(LocalSave::GetInt("Reward_Plus_Spin", 0), 10);
    EXPECT_EQ(Reward(ADType::Spin), 0);
    EXPECT_EQ(tips->shown, std::vector<std::string>{"Waiting to refresh!"});
    // The refused eleventh request does not send the watched message.
    EXPECT_EQ(watched, 10);
    // Also while ads are skipped; another capped use keeps its own count.
    ads().RemoveAds(RemoveADType::Plus);
    // The cap is checked even when no video would have to play, so skipping ads does not lift it.
    EXPECT_EQ(Reward(ADType::Spin), 0);
    EXPECT_EQ(Reward(ADType::FreeUpgrade), 1);
    NotAdsMgr::Instance().ResetRewardPlusCount();
    EXPECT_EQ(Reward(ADType::Spin), 1);
}

TEST_F(TavoAdMgrTest, OnlyACompletedVideoPaysAndCountsTheFloor) {
    // The held adapter keeps the request open until Answer, which makes the state between request
    // and result visible.
    auto& adapter = UseHeldAdapter();
    int granted = 0;
    ads().ShowRewardAD(ADType::Spin, [&granted] { ++granted; });
    EXPECT_EQ(granted, 0);
    adapter.Answer(1);  // closed early
    EXPECT_EQ(granted, 0);
    // An early close moves neither counter, so the player loses no capped use by it.
    EXPECT_EQ(LocalSave::GetInt("FloorRewardADCount", 0), 0);
    EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::Spin), 0);
    ads().ShowRewardAD(ADType::Spin, [&granted] { ++granted; });
    adapter.Answer(0);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(LocalSave::GetInt("FloorRewardADCount", 0), 1);
    EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::Spin), 1);
}

TEST_F(TavoAdMgrTest, SkippedVideosPayAtOnceButLeaveTheFloorCount) {
    for (auto type : {RemoveADType::Plus, RemoveADType::Limit}) {
        // Each round starts from fresh managers and an empty store, so neither the removal type
        // nor the counts of the round before carry over. ads() looks the instance up on every call
        // and so finds the new one.
        SingletonRegistry::ResetAll();
        runtime->store().DeleteAll();
        TavoAdMgr::Instance().Init();
        ads().RemoveAds(type);
        EXPECT_EQ(Reward(ADType::FreeUpgrade), 1);
        EXPECT_EQ(LocalSave::GetInt("FloorRewardADCount", 0), 0);
        // The capped use is still counted although no video played; only the floor count is left
        // alone.
        EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::FreeUpgrade), 1);
    }
    // A no-ads period skips as well.
    SingletonRegistry::ResetAll();
    TavoAdMgr::Instance().Init();
    NotAdsMgr::Instance().SetLimit(1);
    EXPECT_TRUE(NotAdsMgr::Instance().CanSkipAD());
    EXPECT_EQ(Reward(ADType::Offline), 1);
    EXPECT_EQ(LocalSave::GetInt("FloorRewardADCount", 0), 0);
}

// A second request while a video plays is refused, so it cannot take over the first one's reward.
TEST_F(TavoAdMgrTest, SecondRequestWhileAVideoPlaysIsRefused) {
    auto& adapter = UseHeldAdapter();
    int first = 0, second = 0;
    ads().ShowRewardAD(ADType::Offline, [&first] { ++first; });
    ads().ShowRewardAD(ADType::Spin, [&second] { ++second; });
    // The second request never reached the adapter, so the one answer below can belong only to the
    // first.
    EXPECT_EQ(adapter.pending.size(), 1u);
    adapter.Answer(0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::Spin), 0);
    // Once the first video has been answered, the same request is accepted.
    ads().ShowRewardAD(ADType::Spin, [&second] { ++second; });
    adapter.Answer(0);
    EXPECT_EQ(second, 1);
}

TEST_F(TavoAdMgrTest, BannerHeightOnlyOnceTheAdapterShowsIt) {
    auto& adapter = UseHeldAdapter();
    adapter.bannerWorks = false;
    PlatformManager::Instance().openBanner = true;
    EXPECT_EQ(ads().GetBannerHeight(), 0);
    // The extra 0.1 s takes the clock just past the second 5 s interval, which gives two attempts
    // and not three.
    Upkeep(10.1);
    EXPECT_EQ(adapter.bannerRequests, 2);  // one attempt every 5 s
    // A failed attempt reserves no height and sends no message, so the layout does not make room
    // for a banner that is not there.
    EXPECT_EQ(ads().GetBannerHeight(), 0);
    EXPECT_TRUE(bannerMsgs.empty());
    adapter.bannerWorks = true;
    int before = adapter.bannerRequests;
    // One more interval is enough for the next attempt, which now succeeds without any call from
    // the test.
    Upkeep(5.1);
    EXPECT_EQ(ads().GetBannerHeight(), 80);
    EXPECT_EQ(bannerMsgs, std::vector<bool>{true});
    EXPECT_GT(adapter.bannerRequests, before);
    ads().HideBanner();
    EXPECT_EQ(ads().GetBannerHeight(), 0);
}

TEST_F(TavoAdMgrTest, BannerStaysOffWithoutTheStrategySwitch) {
    // Long enough for two attempts, had openBanner been set.
    Upkeep(11);
    EXPECT_EQ(ads().GetBannerHeight(), 0);
}

TEST_F(TavoAdMgrTest, NoAdsPeriodThatStartsHidesTheBanner) {
    PlatformManager::Instance().openBanner = true;
    ads().ShowBannerAD();
    ASSERT_EQ(ads().GetBannerHeight(), 80);
    NotAdsMgr::Instance().SetLimit(7);
    EXPECT_EQ(ads().GetBannerHeight(), 0);
    // Starting the period hides the banner by itself and sends the matching false message.
    EXPECT_EQ(bannerMsgs, (std::vector<bool>{true, false}));
    // An explicit request is refused too while the period runs.
    ads().ShowBannerAD();
    EXPECT_EQ(ads().GetBannerHeight(), 0);
}

TEST_F(TavoAdMgrTest, PlusIsNeverReplaced) {
    ads().RemoveAds(RemoveADType::Limit);
    ads().RemoveAds(RemoveADType::Inter);
    // Limit gives way to Inter; of the types tried here, only Plus holds against a later call.
    EXPECT_EQ(ads().removeADType, RemoveADType::Inter);
    ads().RemoveAds(RemoveADType::Plus);
    ads().RemoveAds(RemoveADType::Inter);
    EXPECT_EQ(ads().removeADType, RemoveADType::Plus);
    // 2 is the stored form of Plus, which the next test reads back.
    EXPECT_EQ(LocalSave::GetInt("REMOVE_AD_KEY", 0), 2);
}

TEST_F(TavoAdMgrTest, StoredStateIsReadBackAndABrokenOneShowsAds) {
    LocalSave::SetInt("REMOVE_AD_KEY", 2);
    LocalSave::SetInt("ADLastFloor", 12);
    ads().Init();
    EXPECT_EQ(ads().removeADType, RemoveADType::Plus);
    EXPECT_EQ(ads().ADLastFloor(), 12);
    // 9 matches no removal type, so Init falls back to None and ads are shown.
    LocalSave::SetInt("REMOVE_AD_KEY", 9);
    ads().Init();
    EXPECT_EQ(ads().removeADType, RemoveADType::None);
    ads().SendRewardADCount(4);
    EXPECT_EQ(LocalSave::GetInt("ADLastFloor", 0), 4);
    // The default of -1 tells a stored 0 from a missing key: reporting a floor must write the
    // count back to 0.
    EXPECT_EQ(LocalSave::GetInt("FloorRewardADCount", -1), 0);
}

TEST(ADTypeTest, NamesTheMembers) {
    EXPECT_EQ(ToString(ADType::None), "None");
    EXPECT_EQ(ToString(ADType::FreeUpgrade), "FreeUpgrade");
    EXPECT_EQ(ToString(ADType::ReplaceAniaml), "ReplaceAniaml");
    EXPECT_EQ(ToString(ADType::GoldMachine), "GoldMachine");
    // A value without a name comes out as its number.
    EXPECT_EQ(ToString(static_cast<ADType>(37)), "37");
}

}  // namespace
