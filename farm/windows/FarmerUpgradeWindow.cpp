/*
 * Lists the farm's workers, one row each, and redraws the rows on opening and whenever the diamond
 * balance changes. Rows are created on the first Refresh that needs them and reused afterwards.
 */
#include "farm/windows/FarmerUpgradeWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/UITemplate.h"

void FarmerUpgradeWindow::InitCtrl() {
    btnClose = Util::GetChildControl<eng::Button>(gameObject(), "Root/BG/btnClose");
    rowTemplate = gameObject()->Find("Root/BG/managerBG/managers/layout/farmerUpgrade");
    // The template row stays hidden; Refresh uses it only to find the parent for new rows.
    if (rowTemplate) rowTemplate->SetActive(false);
}

void FarmerUpgradeWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&FarmerUpgradeWindow::OnDiamondChange>(this));
}

void FarmerUpgradeWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&FarmerUpgradeWindow::OnDiamondChange>(this));
}

void FarmerUpgradeWindow::Refresh() {
    FarmInfo* farm = FarmMgr::Instance().GetFramInfo(1);
    if (!farm || !rowTemplate) return;
    for (size_t i = 0; i < farm->aiInfoList.size(); ++i) {
        // Row i belongs to worker i for good, as the view receives that worker's raw pointer once.
        // The list must therefore keep its order and its objects.
        if (i >= viewList.size()) {
            eng::GameObject* row = UITemplate::Instantiate("ui/Prefab/FarmerRow", rowTemplate->parent());
            if (!row) return;
            row->SetName("farmerUpgrade_" + std::to_string(i + 1));
            viewList.push_back(std::make_unique<FarmAIUpgradeView>(row, farm->aiInfoList[i].get()));
        }
        viewList[i]->Refresh();
    }
}
