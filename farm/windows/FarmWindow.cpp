#include "farm/windows/FarmWindow.h"

#include "economy/scene/SceneWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmCtrl.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

void FarmWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnFarmer = Util::GetChildControl<eng::Button>(root, "Root/btnFarmer");
    farmerTip = root->Find("Root/btnFarmer/tip");
    txtFarmerTip = Util::GetChildControl<eng::Text>(root, "Root/btnFarmer/tip/Text");
    if (farmerTip) farmerTip->SetActive(false);
    btnTip = Util::GetChildControl<eng::Button>(root, "Root/btnTip");
    btnGoldenEgg = root->Find("Root/layout/BtnFarmGoldenEgg");
    btnEggShoot = root->Find("Root/layout/BtnFarmEggShoot");
}

void FarmWindow::OnPreOpen() {
    FarmInfo* farm = FarmMgr::Instance().GetFramInfo(1);
    RefreshTask(farm && farm->hasTask);
    RefreshFarmerTip();
    // The golden-egg factory and egg shot are not in the game yet: their entries stay hidden.
    if (btnGoldenEgg) btnGoldenEgg->SetActive(false);
    if (btnEggShoot) btnEggShoot->SetActive(false);
}

void FarmWindow::RefreshTask(bool hasTask) {
    if (btnTip) btnTip->gameObject()->SetActive(hasTask);
}

void FarmWindow::RefreshFarmerTip() {
    FarmInfo* farm = FarmMgr::Instance().GetFramInfo(1);
    int n = farm ? farm->CanUpgradeCount() : 0;
    if (farmerTip) farmerTip->SetActive(n > 0);
    SceneWidgets::SetPlain(txtFarmerTip, std::to_string(n));
}

void FarmWindow::InitMsg() {
    Util::AddListener(btnFarmer, [] {
        SoundMgr::Instance().PlaySound("click");
        WindowMgr::Instance().OpenWindow("FarmerUpgradeWindow");
    }, true);
    Util::AddListener(btnTip, [] {
        SoundMgr::Instance().PlaySound("click");
        FarmCtrl::Instance().OpenTaskWindow();
    }, true);
    Send::RegisterMsg(SendType::FarmTaskRefresh, BroadcastCallBack::Of<&FarmWindow::OnTaskRefresh>(this));
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&FarmWindow::OnFarmerChange>(this));
    Send::RegisterMsg(SendType::FarmAIUpgrade, BroadcastCallBack::Of<&FarmWindow::OnFarmerChange>(this));
}

void FarmWindow::ClearMsg() {
    Util::RemoveListener(btnFarmer);
    Util::RemoveListener(btnTip);
    Send::UnregisterMsg(SendType::FarmTaskRefresh, BroadcastCallBack::Of<&FarmWindow::OnTaskRefresh>(this));
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&FarmWindow::OnFarmerChange>(this));
    Send::UnregisterMsg(SendType::FarmAIUpgrade, BroadcastCallBack::Of<&FarmWindow::OnFarmerChange>(this));
}

void FarmWindow::OnTaskRefresh(const Payload& payload) {
    bool hasTask = false;
    if (ReadPayload(payload, 0, hasTask, "FarmTaskRefresh")) RefreshTask(hasTask);
}
