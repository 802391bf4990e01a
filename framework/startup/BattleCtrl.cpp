/*
 * Starts the battle systems once and then drives the managers every frame. StartBattle initialises
 * the controllers in a fixed order, while Update runs regardless of whether that has happened. One
 * group of managers advances only in the Game state, the other in every state. A timer in Update
 * also triggers the connectivity check, which opens or closes a tip window.
 */
#include "framework/startup/BattleCtrl.h"

#include "economy/BoostMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/scene/FactoryCtrl.h"
#include "engine/runtime/Runtime.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmCtrl.h"
#include "framework/bus/Send.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/flags/JsonMgr.h"
#include "framework/notice/InternetDetectionMgr.h"
#include "framework/startup/BattleMgr.h"
#include "framework/timers/TimeCountCtrl.h"
#include "framework/window/WindowMgr.h"
#include "live/randomegg/RandomEggMgr.h"
#include "live/randomitem/RandomItemMgr.h"
#include "live/tip/TipMgr.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/goldegg/GoldEggFactoryMgr.h"
#include "minigames/merge/MergeGameMgr.h"

void BattleCtrl::InitMsg() {
    Send::RegisterMsg(SendType::PurchaseSuccess, BroadcastCallBack::Of<&BattleCtrl::OnPurchaseSuccess>(this));
}

void BattleCtrl::ClearMsg() {
    // Names the same method and object as InitMsg; OnDestroy calls this, so the registration does
    // not outlive the controller.
    Send::UnregisterMsg(SendType::PurchaseSuccess, BroadcastCallBack::Of<&BattleCtrl::OnPurchaseSuccess>(this));
}

void BattleCtrl::StartBattle() {
    if (hasInit) return;
    // Set before the Init calls, so a call to StartBattle from within one of them returns at once.
    hasInit = true;
    TimeCountCtrl::Instance().Init();
    CameraCtrl::Instance().Init();
    FactoryCtrl::Instance().Init();
    FarmCtrl::Instance().Init();
    OfflineMgr::Instance().OnPause(false);
    InternetDetectionMgr::Instance().Init();
}

void BattleCtrl::Update() {
    if (BattleMgr::Instance().state == BattleState::Game) {
        BoostMgr::Instance().m_Update();
        FactoryMgr::Instance().m_Update();
        FarmMgr::Instance().m_Update();
        TipMgr::Instance().m_Update();
        RandomEggMgr::Instance().m_Update();
        RandomItemMgr::Instance().m_Update();
    }
    // These three stand outside the state test and keep running when the battle is not in the Game
    // state.
    MergeGameMgr::Instance().m_Update();
    CowboyMgr::Instance().m_Update();
    GoldEggFactoryMgr::Instance().OnUpdate();

    curCheckTime += eng::Runtime::Current().clock().deltaTime();
    if (curCheckTime >= maxCheckTime) {
        // Starts again from zero and drops the excess: reaching 3.02 against a limit of 3 leaves
        // 0, not 0.02, so checks are at least maxCheckTime apart.
        curCheckTime = 0;
        CheckInternet();
    }
}

bool BattleCtrl::HasInternet() const { return InternetDetectionMgr::Instance().HasInternet(); }

void BattleCtrl::CheckInternet() {
    if (!JsonMgr::Instance().jsonInfo.check_internet) return;
    bool online = HasInternet();
    // isOpenTip makes this act on changes alone: repeated checks while offline do not open the
    // window again, and coming back online closes it once.
    if (!online && !isOpenTip) {
        WindowMgr::Instance().OpenWindow("ConnectionTipWindow");
        isOpenTip = true;
    } else if (online && isOpenTip) {
        isOpenTip = false;
        WindowMgr::Instance().CloseWindow("ConnectionTipWindow");
    }
}
