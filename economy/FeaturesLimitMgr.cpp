/*
 * Opens game features step by step by raising one saved number, the mark. A feature is open once
 * the mark reaches its value, so opening one also opens all with lower values. Bus messages lead
 * to checks of floor levels and unlocks in factory 1, and CheckFeature raises the mark where
 * needed. FactoryMgr must have built its factories before Init, because the pointer to factory 1
 * is fetched only there.
 */
#include "economy/FeaturesLimitMgr.h"

#include "economy/FactoryMgr.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"

void FeaturesLimitMgr::Init() {
    m_featuresOpenID = LocalSave::GetInt(FEATURES_OPEN_ID_KEY, 0);
    factoryInfo = FactoryMgr::Instance().GetInfo(1);
    // Catches up with floors that were already built or upgraded when the save was loaded.
    CheckAll();
    Send::RegisterMsg(SendType::FactoryCoinChange, BroadcastCallBack::Of<&FeaturesLimitMgr::OnCoinChange>(this));
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&FeaturesLimitMgr::OnGoldChange>(this));
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&FeaturesLimitMgr::OnFloorUnlock>(this));
    Send::RegisterMsg(SendType::FloorUpgrade, BroadcastCallBack::Of<&FeaturesLimitMgr::OnFloorUpgrade>(this));
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&FeaturesLimitMgr::OnWorldChange>(this));
}

void FeaturesLimitMgr::Clear() {
    Send::UnregisterMsg(SendType::FactoryCoinChange, BroadcastCallBack::Of<&FeaturesLimitMgr::OnCoinChange>(this));
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&FeaturesLimitMgr::OnGoldChange>(this));
    Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&FeaturesLimitMgr::OnFloorUnlock>(this));
    Send::UnregisterMsg(SendType::FloorUpgrade, BroadcastCallBack::Of<&FeaturesLimitMgr::OnFloorUpgrade>(this));
    Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&FeaturesLimitMgr::OnWorldChange>(this));
}

bool FeaturesLimitMgr::IsFeaturesOpen(FeaturesType type) const {
    // With the limit switched off everything counts as open, so CheckFeature returns early and the
    // saved mark stays where it is.
    return !JsonMgr::Instance().jsonInfo.features_limit_enable || m_featuresOpenID >= static_cast<int>(type);
}

void FeaturesLimitMgr::CheckFeature(FeaturesType type, bool sendMsg) {
    if (IsFeaturesOpen(type)) return;
    SetFeaturesOpenID(static_cast<int>(type));
    if (sendMsg) Send::SendMsg(SendType::FeaturesRefresh);
}

// Assigns the mark directly, without comparing it with the current one and without sending
// FeaturesRefresh.
void FeaturesLimitMgr::OpenFeatures(FeaturesType type) { SetFeaturesOpenID(static_cast<int>(type)); }

void FeaturesLimitMgr::SetFeaturesOpenID(int value) {
    m_featuresOpenID = value;
    LocalSave::SetInt(FEATURES_OPEN_ID_KEY, value);
}

void FeaturesLimitMgr::CheckAll() {
    CheckFloorUnlock();
    CheckFloorLevel();
}

// Dereferences factoryInfo, so callers must have ruled out null first.
bool FeaturesLimitMgr::FloorUnlocked(int floorID) const {
    FloorInfo* floor = factoryInfo->GetFloorInfo(floorID);
    return floor && floor->Lv() > 0;
}

void FeaturesLimitMgr::CheckFloorLevel() {
    if (!factoryInfo) return;
    FloorInfo* first = factoryInfo->GetFloorInfo(1);
    int lv = first ? first->Lv() : 0;
    if (lv >= 2) {
        CheckFeature(FeaturesType::Farm, false);
        CheckFeature(FeaturesType::FlyReward, false);
        // Only the last and highest feature of a group announces itself, so listeners refresh
        // once, after the whole group is open.
        CheckFeature(FeaturesType::Mission, true);
    }
    if (lv >= 3) CheckFeature(FeaturesType::Spin, true);
}

void FeaturesLimitMgr::CheckFloorUnlock() {
    if (!factoryInfo) return;
    if (FloorUnlocked(2)) {
        CheckFeature(FeaturesType::Shop, false);
        CheckFeature(FeaturesType::Upgrade, true);
    }
    if (FloorUnlocked(3)) {
        CheckFeature(FeaturesType::Achievenment, false);
        CheckFeature(FeaturesType::Tip, true);
    }
    if (FloorUnlocked(4)) {
        CheckFeature(FeaturesType::Map, false);
        CheckFeature(FeaturesType::AdvancedManager, true);
    }
    if (FloorUnlocked(5)) CheckFeature(FeaturesType::MysteryManager, true);
}

void FeaturesLimitMgr::OnCoinChange(const Payload&) { CheckFeature(FeaturesType::Collect, true); }

void FeaturesLimitMgr::OnGoldChange(const Payload&) {
    if (!factoryInfo) return;
    FloorInfo* first = factoryInfo->GetFloorInfo(1);
    // Gold changes arrive often, but once the mark is 2 or higher CheckFeature returns without
    // saving or sending.
    if (first && first->CanUpgrade()) CheckFeature(FeaturesType::FloorUpgrade, true);
}

void FeaturesLimitMgr::OnFloorUnlock(const Payload&) { CheckFloorUnlock(); }
void FeaturesLimitMgr::OnFloorUpgrade(const Payload&) { CheckFloorLevel(); }
void FeaturesLimitMgr::OnWorldChange(const Payload&) { CheckAll(); }
