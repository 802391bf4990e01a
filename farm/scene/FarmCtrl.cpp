/*
 * Creates the farm scene and passes bus messages on to it. Init builds the farm hidden and
 * subscribes; OnShowFarm shows or hides it and notes the choice in isShowFarm. OnMiniGameStart
 * reads that flag to hide the farm for a game and bring it back afterwards. OnDestroy removes the
 * subscriptions, whose callbacks point at this object.
 */
#include "farm/scene/FarmCtrl.h"

#include "engine/scene/GameObject.h"
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmView.h"
#include "farm/windows/FarmTaskWindow.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"

void FarmCtrl::Init() {
    transform().SetPosition({0, 100, 0});
    ShowFarm(false, true);
    InitMsg();
}

void FarmCtrl::ShowFarm(bool show, bool isInit) {
    if (!m_farm) {
        // Before the farm exists, a plain hide has nothing to do; showing or the initial call
        // builds it. If the pool returns no scene, m_farm stays null and a later show tries again.
        if (!show && !isInit) return;
        eng::GameObject* scene = ObjectPool::Instance().Get("Farm", "Farm_1", gameObject());
        if (!scene) return;
        m_farm = scene->GetOrAddComponent<FarmView>();
        m_farm->Init(FarmMgr::Instance().GetFramInfo(1));
    }
    m_farm->Show(show);
}

void FarmCtrl::ShowFarmCamera(bool show) {
    if (m_farm) m_farm->ShowCamera(show);
}

void FarmCtrl::OpenTaskWindow() {
    if (!m_farm || !m_farm->farmInfo) return;
    AnimalType type = m_farm->farmInfo->GetTaskType();
    FarmView* view = m_farm;
    // The type is captured, so the game that opens matches the one the window was opened for.
    FarmTaskWindow::OpenWindow(type, [view, type] { view->OpenMiniGame(type); });
}

void FarmCtrl::InitMsg() {
    // Keeps a repeated Init from registering the callbacks twice.
    if (subscribed) return;
    subscribed = true;
    Send::RegisterMsg(SendType::ShowFarm, BroadcastCallBack::Of<&FarmCtrl::OnShowFarm>(this));
    for (SendType type : {SendType::CEOUpgrade, SendType::FarmAnimalUpgrade, SendType::FarmDecorationUpgrade,
                          SendType::DiamondChange}) {
        Send::RegisterMsg(type, BroadcastCallBack::Of<&FarmCtrl::OnRefresh>(this));
    }
    Send::RegisterMsg(SendType::MiniGameStart, BroadcastCallBack::Of<&FarmCtrl::OnMiniGameStart>(this));
}

void FarmCtrl::ClearMsg() {
    if (!subscribed) return;
    subscribed = false;
    Send::UnregisterMsg(SendType::ShowFarm, BroadcastCallBack::Of<&FarmCtrl::OnShowFarm>(this));
    // Must list the same types as InitMsg; a type missing here would leave a callback to a
    // destroyed object.
    for (SendType type : {SendType::CEOUpgrade, SendType::FarmAnimalUpgrade, SendType::FarmDecorationUpgrade,
                          SendType::DiamondChange}) {
        Send::UnregisterMsg(type, BroadcastCallBack::Of<&FarmCtrl::OnRefresh>(this));
    }
    Send::UnregisterMsg(SendType::MiniGameStart, BroadcastCallBack::Of<&FarmCtrl::OnMiniGameStart>(this));
}

void FarmCtrl::OnDestroy() { ClearMsg(); }

void FarmCtrl::OnShowFarm(const Payload& payload) {
    bool show = false;
    if (!ReadPayload(payload, 0, show, "ShowFarm")) return;
    ShowFarm(show, false);
    isShowFarm = show;
}

void FarmCtrl::OnRefresh(const Payload&) {
    if (m_farm) m_farm->Refresh();
}

void FarmCtrl::OnMiniGameStart(const Payload& payload) {
    bool start = false;
    if (!isShowFarm || !ReadPayload(payload, 0, start, "MiniGameStart")) return;
    // isShowFarm is left alone, so it still says true when the game ends and the message with
    // false brings the farm back.
    ShowFarm(!start, false);
}
