/*
 * Decides whether a requested ad is shown, skipped or refused, and hands the shown ones to
 * PlatformManager. Two sources can lift ads: the saved removeADType and NotAdsMgr's CanSkipAD. A
 * rewarded request pays on completion, or at once when skipped, while the banner is asked for
 * again from OnUpdate until it is up. Init loads the saved state and subscribes to LimitNotAdMsg,
 * so it has to run before the other calls.
 */
#include "platform/ads/TavoAdMgr.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/SeasonChallengeTarget.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/GameStateMgr.h"
#include "framework/window/WindowMgr.h"
#include "live/notads/NotAdsMgr.h"
#include "platform/PlatformManager.h"
#include "platform/ads/GameTip.h"

using eng::Log;

// Seconds between two banner attempts, in place of the header's 0.
TavoAdMgr::TavoAdMgr() : checkBannerTime(5) {}

TavoAdMgr::~TavoAdMgr() {
    // Unregisters only what Init registered, and only while Send still exists, as singletons may
    // go in another order at shutdown.
    if (subscribed_ && Send::HasInstance())
        Send::UnregisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack::Of<&TavoAdMgr::OnLimitNotAd>(this));
}

void TavoAdMgr::Init() {
    m_isRemoveAD = LocalSave::GetInt(REMOVE_AD_KEY, 0);
    removeADType = static_cast<RemoveADType>(m_isRemoveAD);
    // Only the type falls back. A saved 7 shows ads as None does, but IsRemoveAD still returns 7
    // and the save is left as it was.
    if (m_isRemoveAD < 0 || m_isRemoveAD > 3) {
        Log::Error("REMOVE_AD_KEY holds " + std::to_string(m_isRemoveAD) + "; ads shown");
        removeADType = RemoveADType::None;
    }
    m_rewardADCount = LocalSave::GetInt(FLOOR_REWARD_AD_COUNT_KEY, 0);
    m_adLastFloor = LocalSave::GetInt(AD_LAST_FLOOR_KEY, 1);
    // A repeated Init rereads the save without registering the handler twice.
    if (!subscribed_) {
        Send::RegisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack::Of<&TavoAdMgr::OnLimitNotAd>(this));
        subscribed_ = true;
    }
}

// Updates memory and save but not removeADType; RemoveAds changes both.
void TavoAdMgr::SetIsRemoveAD(int value) {
    m_isRemoveAD = value;
    LocalSave::SetInt(REMOVE_AD_KEY, value);
}

void TavoAdMgr::SetFloorRewardADCount(int value) {
    m_rewardADCount = value;
    LocalSave::SetInt(FLOOR_REWARD_AD_COUNT_KEY, value);
}

void TavoAdMgr::SetADLastFloor(int value) {
    m_adLastFloor = value;
    LocalSave::SetInt(AD_LAST_FLOOR_KEY, value);
}

void TavoAdMgr::ShowTip(const std::string& key) {
    if (auto* tip = eng::Runtime::Current().Get<GameTip>()) tip->ShowTip(key);
    else Log::Info("Tip:" + key);
}

// ---- rewarded video

void TavoAdMgr::ShowRewardAD(ADType _adType, std::function<void()> doneCallBack) {
    lastADType = _adType;
    auto& notAds = NotAdsMgr::Instance();
    // The cap comes before the skip, so it also holds for players without ads. A refused request
    // gets the toast and no grant.
    if (notAds.IsMaxRewardPlusCount(_adType)) {
        ShowTip("Waiting to refresh!");
        return;
    }
    if (!notAds.CanSkipAD() && !IsPlusOrLimit()) {
        // The grant travels with its own request, so no other request's completion can pay it.
        PlatformManager::Instance().showVideo(
            [this, _adType, done = std::move(doneCallBack)](int code, const std::string& msg) {
                SuccessRewardAD(_adType, done, code, msg);
            });
        return;
    }
    // A skipped video grants at once and counts as a view, but leaves the floor's reward count
    // alone.
    Log::Info("Skip RewardAD! IsRemoveAD_" + ToString(removeADType));
    if (doneCallBack) doneCallBack();
    CountView(_adType);
}

void TavoAdMgr::SuccessRewardAD(ADType type, const std::function<void()>& done, int code, const std::string& msg) {
    if (code != 0) {
        Log::Info("rewarded video not completed (" + std::to_string(code) + "): " + msg);
        return;
    }
    if (done) done();
    SetFloorRewardADCount(m_rewardADCount + 1);
    char name[48];
    // Pads the floor to four digits: floor 7 gives "Floor_RewardAD_Event:0007". The 21-character
    // prefix and any int fit into 48 bytes.
    std::snprintf(name, sizeof name, "Floor_RewardAD_Event:%04d", m_adLastFloor);
    TrackEvent(name);
    CountView(type);
}

// Shared by watched and skipped videos, so both advance the season challenge and the type's count
// in NotAdsMgr.
void TavoAdMgr::CountView(ADType type) {
    Send::SendMsg(SendType::AddSeasonChallengeValue, {SeasonChallengeTarget::WatchAD, 1.0});
    NotAdsMgr::Instance().AddRewardPlusCount(type, 1);
}

// ---- interstitial

void TavoAdMgr::ShowInterstitialAD(const std::string& typeName, bool, std::function<void()> _interCloseAction) {
    // Kept in a member because OnInterClose reads it there; a later request replaces it.
    interCloseAction = std::move(_interCloseAction);
    if (NotAdsMgr::Instance().CanSkipAD()) {
        if (interCloseAction) interCloseAction();
        return;
    }
    // Any state but None skips the interstitial, Inter included, whereas rewarded videos and the
    // banner stop only at Plus or Limit.
    if (removeADType == RemoveADType::None) {
        TrackEvent("ad_" + typeName + "_Interstitial_Show");
        auto& front = PlatformManager::Instance();
        // The interstitial is a native ad of 600 by 400 placed at the screen's middle: 1920 by
        // 1080 gives 960, 540.
        front.showCustomAd({front.screenWidth / 2, front.screenHeight / 2, 0}, {600, 400},
                           [this](int code, const std::string& msg) { OnInterClose(code, msg); });
        return;
    }
    Log::Info("Skip Inter! IsRemoveAD_" + ToString(removeADType) + ":InterTime_True");
    if (interCloseAction) interCloseAction();
}

void TavoAdMgr::OnInterClose(int code, const std::string&) {
    if (code == 0 && interCloseAction) interCloseAction();
}

// ---- banner

void TavoAdMgr::OnUpdate() {
    // Time adds up only while no banner is up, and each attempt starts it again from 0.
    if (showBanner) return;
    bannerTime += eng::Runtime::Current().clock().deltaTime();
    if (bannerTime < checkBannerTime) return;
    bannerTime = 0;
    ShowBannerAD();
}

bool TavoAdMgr::IsBannerADReady() const { return PlatformManager::Instance().isBannerOpened(); }

void TavoAdMgr::ShowBannerAD() {
    if (WindowMgr::Instance().IsOpen("ShopWindow")) return;
    if (NotAdsMgr::Instance().CanSkipAD() || IsPlusOrLimit()) return;
    // bannerRequested_ covers the time between request and answer, when showBanner is still false
    // and a second request would otherwise go out.
    if (showBanner || bannerRequested_ || !IsBannerADReady()) return;
    // Shown only once the adapter reports the banner up; a failure is retried by the upkeep.
    bannerRequested_ = true;
    PlatformManager::Instance().showBanner(false, [this](bool shown) {
        bannerRequested_ = false;
        if (!shown) {
            Log::Warning("banner not shown; retrying later");
            return;
        }
        // Ads may have been lifted or the banner paused while it loaded. It is then taken down
        // before showBanner is set or any view is told of it.
        if (NotAdsMgr::Instance().CanSkipAD() || IsPlusOrLimit() || isPauseBanner) {
            PlatformManager::Instance().hideBanner();
            return;
        }
        showBanner = true;
        Send::SendMsg(SendType::OnBannerShow, {true});
    });
}

// The message goes out even if no banner was up, so receivers must accept a repeated false.
void TavoAdMgr::HideBanner() {
    showBanner = false;
    PlatformManager::Instance().hideBanner();
    Send::SendMsg(SendType::OnBannerShow, {false});
}

void TavoAdMgr::OnBannerLoadEvent() {
    if (GameStateMgr::Instance().curState != GameState::Loading && !showBanner) ShowBannerAD();
}

void TavoAdMgr::PauseBanner(bool pause) {
    // An unchanged value returns early, which keeps HideBanner and its message from repeating.
    if (pause == isPauseBanner) return;
    isPauseBanner = pause;
    if (pause) HideBanner();
    else if (removeADType == RemoveADType::None && !NotAdsMgr::Instance().CanSkipAD()) ShowBannerAD();
}

// The message's payload is not read; NotAdsMgr is asked for the current state.
void TavoAdMgr::OnLimitNotAd(const Payload&) {
    if (showBanner && NotAdsMgr::Instance().CanSkipAD()) HideBanner();
}

// ---- no-ads state and counters

void TavoAdMgr::RemoveAds(RemoveADType type) {
    // Plus is final: a later Inter or Limit does not replace it, while Inter followed by Plus ends
    // at Plus.
    if (m_isRemoveAD == static_cast<int>(RemoveADType::Plus)) return;
    SetIsRemoveAD(static_cast<int>(type));
    removeADType = type;
    Log::Info("Remove Inter AD Success!");
    if (IsPlusOrLimit()) HideBanner();
}

// Starts the count for a floor afresh; later reward events carry this floor's number.
void TavoAdMgr::SendRewardADCount(int floorID) {
    SetADLastFloor(floorID);
    SetFloorRewardADCount(0);
}

void TavoAdMgr::TrackEvent(const std::string&) {}
