/*
 * Keeps a building model and its price button in step with a CEOInfo. SetData stores the record
 * and Refresh redraws from it. A click opens the upgrade window, whose callback SuccessUpgrade
 * redraws a standing building or plays the drop for a new one. While inUnlock is set, from the
 * click on a level-0 building to the end of its drop, Refresh returns early.
 */
#include "farm/scene/FarmBuildingView.h"

#include "economy/AcNumMgr.h"
#include "economy/CEOInfo.h"
#include "economy/CEOMgr.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/scene/FarmDrop.h"
#include "farm/windows/FarmUpgradeWindow.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"

FarmBuildingView::FarmBuildingView(eng::GameObject* model, eng::GameObject* buttonPanel) : go(model), ui(buttonPanel) {
    if (!ui) {
        eng::Log::Error("farm ui is not found");
        return;
    }
    btnUpgrade = Util::GetChildControl<eng::Button>(ui, "Canvas/btnUpgrade");
    txtCost = Util::GetChildControl<eng::Text>(ui, "Canvas/btnUpgrade/Text");
    imgBuild = ui->Find("Canvas/btnUpgrade/iconBg/iconBuild");
    imgUpgrade = ui->Find("Canvas/btnUpgrade/iconBg/iconUpgrade");
    iconDiamond = ui->Find("Canvas/btnUpgrade/iconDiamond");
    Util::AddListener(btnUpgrade, [this] { OnUpgradeClick(); }, true);
}

void FarmBuildingView::SetData(CEOInfo* info) {
    ceoInfo = info;
    Refresh();
}

void FarmBuildingView::Refresh() {
    if (inUnlock || !ceoInfo || !ui) return;
    bool hired = ceoInfo->m_lv >= 1;
    if (go->activeSelf() != hired) go->SetActive(hired);
    bool showButton = !ceoInfo->IsMax() && !ceoInfo->IsLock();
    if (ui->activeSelf() != showButton) ui->SetActive(showButton);
    // The price comes from the hire cost at level 0 and from GetCost from level 1 on. A result of
    // 0 or less reads "Free" and hides the diamond icon.
    double price = hired ? ceoInfo->GetCost() : CEOMgr::Instance().GetHireCost(ceoInfo->refCEO->BuildingID);
    if (price > 0) {
        SceneWidgets::SetPlain(txtCost, AcNumMgr::ACNum(price, false, 3));
    } else {
        Util::SetText(txtCost, "Free");
    }
    if (iconDiamond) iconDiamond->SetActive(price > 0);
    if (imgBuild) imgBuild->SetActive(!hired);
    if (imgUpgrade) imgUpgrade->SetActive(hired);
}

void FarmBuildingView::OnUpgradeClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!ceoInfo) {
        eng::Log::Error("farm ceo is not found");
        return;
    }
    // Set before the window opens: a Refresh arriving after the hire raised m_lv would otherwise
    // switch the model on, and SuccessUpgrade would then skip the drop.
    if (ceoInfo->m_lv == 0) inUnlock = true;
    FarmUpgradeWindow::OpenBuildingWindow(ceoInfo, [this] { SuccessUpgrade(); });
}

void FarmBuildingView::SuccessUpgrade() {
    if (go->activeSelf()) {
        Refresh();
        return;
    }
    WindowMgr::Instance().CloseWindow("FarmUpgradeWindow");
    if (ui) ui->SetActive(false);
    FarmDrop::Building(go, [this] {
        // Must be cleared before Refresh, which does nothing while the flag is set.
        inUnlock = false;
        Refresh();
    });
}
