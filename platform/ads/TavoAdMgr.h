/*
 * Declares a singleton that holds three saved numbers beside the live state of the banner. The
 * setters write each number to memory and save together, so changes go through them. removeADType
 * is the enum form of m_isRemoveAD and is what the decisions read.
 */
#pragma once
#include <functional>
#include <string>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "platform/ads/ADType.h"

// The game's one entry for advertising: rewarded videos with their caps and grants, the banner
// upkeep, the bought no-ads state and the banner height for bottom-anchored views.
class TavoAdMgr : public Singleton<TavoAdMgr> {
public:
    // Keys in the player's save. Under a renamed key Init would find nothing and use its default,
    // so a bought no-ads state would read as 0.
    static constexpr const char* REMOVE_AD_KEY = "REMOVE_AD_KEY";
    static constexpr const char* FLOOR_REWARD_AD_COUNT_KEY = "FloorRewardADCount";
    static constexpr const char* AD_LAST_FLOOR_KEY = "ADLastFloor";
    static constexpr float kBannerHeight = 80;

    TavoAdMgr();
    ~TavoAdMgr() override;

    void Init();
    void OnUpdate();

    // Calls doneCallBack only after a completed video, or at once while ads are skipped.
    void ShowRewardAD(ADType _adType, std::function<void()> doneCallBack);
    void FailedRewardAD() {}
    bool IsRemoveRewardAD(ADType) const { return IsPlusOrLimit(); }
    bool IsRewardADReady() const { return true; }
    bool inWatchAD() const { return false; }
    // Stricter than IsPlusOrLimit: with Inter this is already false, though rewarded videos and
    // the banner still run.
    bool CanShowInter() const { return removeADType == RemoveADType::None; }
    bool IsInterADReady() const { return true; }
    bool IsInterADTimeReady() const { return true; }
    bool IsEnableBannerAd() const { return true; }
    void ShowInterstitialAD(const std::string& typeName, bool force, std::function<void()> _interCloseAction);
    void OnInterClose(int code, const std::string& msg);

    void ShowBannerAD();
    void HideBanner();
    bool IsBannerADReady() const;
    void OnBannerLoadEvent();
    void PauseBanner(bool pause);
    // Counts a banner only once it is reported up: 80 then, 0 before and during a request.
    // OnBannerShow is sent after showBanner changes, so a view that asks on that message gets the
    // new height.
    float GetBannerHeight() const { return showBanner ? kBannerHeight : 0; }

    void RemoveAds(RemoveADType type);
    void SendRewardADCount(int floorID);
    void TrackEvent(const std::string& eventName);

    int IsRemoveAD() const { return m_isRemoveAD; }
    void SetIsRemoveAD(int value);
    int FloorRewardADCount() const { return m_rewardADCount; }
    void SetFloorRewardADCount(int value);
    int ADLastFloor() const { return m_adLastFloor; }
    void SetADLastFloor(int value);

    RemoveADType removeADType = RemoveADType::None;
    ADType lastADType = ADType::None;
    bool showBanner = false;
    float bannerTime = 0;
    float checkBannerTime = 0;
    bool isPauseBanner = false;
    std::function<void()> interCloseAction;

private:
    // Inter is left out on purpose of the checks that use it: it lifts interstitials alone.
    bool IsPlusOrLimit() const { return removeADType == RemoveADType::Plus || removeADType == RemoveADType::Limit; }
    void SuccessRewardAD(ADType type, const std::function<void()>& done, int code, const std::string& msg);
    void CountView(ADType type);
    void OnLimitNotAd(const Payload&);
    static void ShowTip(const std::string& key);

    int m_isRemoveAD = 0;
    int m_rewardADCount = 0;
    int m_adLastFloor = 0;
    // True from the request until the adapter's answer, whether that is a success or a failure.
    bool bannerRequested_ = false;
    bool subscribed_ = false;
};
