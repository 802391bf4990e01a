/*
 * Shows one upgrade track in a row and forwards clicks to it. Rows are built without data; SetData
 * attaches a track and can be called repeatedly to redraw or reassign the row. A successful click
 * does not redraw here: the owning window does that by calling SetData when its diamond or upgrade
 * message arrives.
 */
#include "farm/windows/FarmAnimalUpView.h"

#include "economy/AcNumMgr.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmAnimalUpgradeInfo.h"
#include "farm/FarmTip.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

FarmAnimalUpView::FarmAnimalUpView(eng::GameObject* row) : root(row) {
    icon = Util::GetChildControl<eng::Image>(row, "BG/icon");
    over = row->Find("BG/over");
    txtLv = Util::GetChildControl<eng::Text>(row, "BG/txtLv");
    txtName = Util::GetChildControl<eng::Text>(row, "BG/txtName");
    txtDesc = Util::GetChildControl<eng::Text>(row, "BG/txtDesc");
    btnUpgrade = Util::GetChildControl<eng::Button>(row, "BG/Btns/btnUpgrade");
    txtCount = Util::GetChildControl<eng::Text>(row, "BG/Btns/btnUpgrade/txtCount");
    unactive = row->Find("BG/Btns/btnUpgrade/unactive");
    Util::AddListener(btnUpgrade, [this] { OnUpgradeClick(); }, true);
}

void FarmAnimalUpView::SetData(FarmAnimalUpgradeInfo* info, bool shown) {
    upgradeInfo = info;
    // Visibility is applied before the null check, so a null track still shows or hides the row
    // but leaves its old texts in place.
    root->SetActive(shown);
    if (!info) return;
    Util::SetSprite(icon, info->GetIcon(), "UI");
    Util::SetText(txtName, info->GetName());
    Util::SetText(txtDesc, info->GetDesc(), {info->GetProfit()});
    Util::SetText(txtLv, "LV {0}", {info->Level()});
    SceneWidgets::SetPlain(txtCount, AcNumMgr::ACNum(info->GetCost(), false, 3));
    if (unactive) unactive->SetActive(!info->CanUpgrade());
    bool max = info->IsMax();
    // The finished marker and the button exclude each other: at the maximum the marker shows and
    // the button goes.
    if (over) over->SetActive(max);
    if (btnUpgrade) btnUpgrade->gameObject()->SetActive(!max);
}

void FarmAnimalUpView::OnUpgradeClick() {
    // A row without a track ignores clicks; this covers the time before the first SetData and
    // after a null one.
    if (!upgradeInfo) return;
    if (upgradeInfo->CanUpgrade()) {
        SoundMgr::Instance().PlaySound("up");
        // This path returns early so that "up" replaces the "click" sound, which is kept for a
        // refused purchase.
        upgradeInfo->Upgrade(false);
        return;
    }
    SoundMgr::Instance().PlaySound("click");
    FarmTip::ShowWithWindow("FarmAnimalUpWindow", "Not much diamonds");
}
