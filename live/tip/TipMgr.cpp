/*
 * Runs the six tip groups behind common gates and keeps one total of the bubbles they show. The
 * constructor gives each group a callback that sums the total again from all six counts. Init
 * loads the saved permission flag and sets up the groups before it subscribes to the rebirth and
 * challenge messages, and m_Update passes a frame on only while the gates are open.
 */
#include "live/tip/TipMgr.h"

#include "economy/FactoryMgr.h"
#include "economy/FeaturesLimitMgr.h"
#include "economy/ManagerCardMgr.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"

TipMgr::TipMgr() {
    for (TipGroup* group : std::initializer_list<TipGroup*>{&tipGift, &tipGuide, &tipNews, &tipManager, &tipChest,
                                                             &tipIAPPush}) {
        // The callback holds a raw this, which works because the groups are members of this
        // object.
        group->onCountChange = [this] { RecountShow(); };
    }
}

void TipMgr::OnReborn(const Payload&) {
    tipGift.Reborn();
    tipGuide.Reborn();
    tipNews.Reborn();
}

void TipMgr::OnChallenge(const Payload& payload) {
    if (!ManagerCardMgr::IsEnable()) return;
    TipManagerChallengeTarget target{};
    double value = 0;
    // Slot 0 holds the target and slot 1 the amount; if either read fails, nothing is added.
    if (!ReadPayload(payload, 0, target, "AddTipManagerChallenge") ||
        !ReadPayload(payload, 1, value, "AddTipManagerChallenge"))
        return;
    tipManager.AddChallengeValue(target, value);
}

void TipMgr::Init() {
    m_canShowTip = LocalSave::GetBool(CAN_SHOW_TIP_KEY, false);
    tipGift.Init();
    tipGuide.Init();
    tipNews.Init();
    if (ManagerCardMgr::IsEnable()) {
        tipManager.Init();
        tipChest.Init();
    }
    tipIAPPush.Init();
    Send::RegisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&TipMgr::OnReborn>(this));
    Send::RegisterMsg(SendType::AddTipManagerChallenge, BroadcastCallBack::Of<&TipMgr::OnChallenge>(this));
}

void TipMgr::SetCanShowTip(bool value) {
    m_canShowTip = value;
    LocalSave::SetBool(CAN_SHOW_TIP_KEY, value);
}

bool TipMgr::GatesOpen() const {
    if (!JsonMgr::Instance().jsonInfo.tip_enable) return false;
    if (FactoryMgr::Instance().secondIncome <= 0) return false;
    // The saved flag stands in for the feature unlock alone: with tip_enable off or income at 0,
    // the gates stay shut even when m_canShowTip is true.
    return FeaturesLimitMgr::Instance().IsFeaturesOpen(FeaturesType::Tip) || m_canShowTip;
}

void TipMgr::m_Update() {
    if (!GatesOpen()) return;
    tipGift.m_Update();
    tipGuide.m_Update();
    tipNews.m_Update();
    // Init asks only IsEnable, so these two groups can be set up and still get no updates until
    // the second check passes.
    if (ManagerCardMgr::IsEnable() && ManagerCardMgr::IsNewFeatureEnable()) {
        tipManager.m_Update();
        tipChest.m_Update();
    }
    tipIAPPush.m_Update();
}

void TipMgr::RecountShow() {
    curShowCount = tipGift.curShowCount + tipGuide.curShowCount + tipNews.curShowCount + tipManager.curShowCount +
                   tipChest.curShowCount + tipIAPPush.curShowCount;
}
