/*
 * Drives the buy button that a decoration view borrows. SetView binds it to a decoration, moves
 * the marker there and redraws it; a null view unbinds and hides it. Refresh chooses between the
 * diamond button and the video button. A paid click levels the decoration up with LvUp(false), the
 * video's callback with LvUp(true).
 */
#include "farm/scene/FarmDecorationLockUI.h"

#include "economy/AcNumMgr.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/FarmDecorationInfo.h"
#include "farm/FarmTip.h"
#include "farm/scene/FarmDecorationView.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "platform/ads/TavoAdMgr.h"

FarmDecorationLockUI::FarmDecorationLockUI(eng::GameObject* marker, eng::GameObject* panel) : tr(marker) {
    lockModel = marker ? marker->Find("pinned") : nullptr;
    // Without a panel the button pointers stay null, and Refresh skips them.
    if (!panel) return;
    btnUpgrade = Util::GetChildControl<eng::Button>(panel, "Canvas/btnUpgrade");
    btnAD = Util::GetChildControl<eng::Button>(panel, "Canvas/btnUpgradeAD");
    txtCost = Util::GetChildControl<eng::Text>(panel, "Canvas/btnUpgrade/Text");
    guideFinger = panel->Find("Canvas/btnUpgrade/Click");
    iconDiamond = panel->Find("Canvas/btnUpgrade/iconDiamond");
    Util::AddListener(btnUpgrade, [this] { OnUpgradeClick(); }, true);
    Util::AddListener(btnAD, [this] { OnADClick(); }, true);
}

void FarmDecorationLockUI::SetView(FarmDecorationView* view) {
    decorationView = view;
    if (!tr) return;
    tr->SetActive(view != nullptr);
    if (!view) return;
    tr->transform().SetPosition(view->GetCenterPos());
    if (lockModel) lockModel->SetActive(view->type == FarmDecorationType::Road);
    Refresh();
}

void FarmDecorationLockUI::Refresh() {
    if (!decorationView || !decorationView->info) return;
    FarmDecorationInfo* info = decorationView->info;
    double cost = info->GetCost();
    bool affordable = info->CanUpgrade();
    if (cost > 0) {
        SceneWidgets::SetPlain(txtCost, AcNumMgr::ACNum(cost, false, 3));
    } else {
        Util::SetText(txtCost, "Free");
    }
    if (guideFinger) guideFinger->SetActive(cost <= 0);
    if (iconDiamond) iconDiamond->SetActive(cost > 0);
    // The two conditions are opposites, so one button shows at a time. A price of 50 that cannot
    // be paid shows the video button; a price of 1 keeps the diamond button even then.
    if (btnUpgrade) btnUpgrade->gameObject()->SetActive(affordable || cost <= 1);
    if (btnAD) btnAD->gameObject()->SetActive(!affordable && cost > 1);
}

void FarmDecorationLockUI::OnUpgradeClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!decorationView || !decorationView->info) return;
    // Tested again on the click, because the balance may have changed since the last Refresh and
    // an unaffordable price of 1 still shows this button.
    if (decorationView->info->CanUpgrade()) {
        decorationView->info->LvUp(false);
    } else {
        FarmTip::Show("Not much diamonds");
    }
}

void FarmDecorationLockUI::OnADClick() {
    if (!decorationView) return;
    TavoAdMgr::Instance().ShowRewardAD(ADType::FreeFarmBuilding, [this] { SuccessAD(); });
}

void FarmDecorationLockUI::SuccessAD() {
    SoundMgr::Instance().PlaySound("up");
    // The view is tested again because the button may have been handed back while the video ran.
    if (decorationView && decorationView->info) decorationView->info->LvUp(true);
}
