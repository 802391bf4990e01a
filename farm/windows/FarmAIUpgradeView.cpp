/*
 * Binds one worker's row to its widgets and fills it from the worker's info. The constructor finds
 * the widgets and hooks the button but writes only the icon, so Refresh must run before the texts
 * mean anything. A click checks affordability, upgrades the worker and then calls Refresh again,
 * so the row shows the new level at once.
 */
#include "farm/windows/FarmAIUpgradeView.h"

#include <cmath>
#include <cstdio>

#include "economy/AcNumMgr.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmAIInfo.h"
#include "farm/FarmTip.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

namespace {
// Rounds to the nearest whole percent. In the default rounding mode halves go to the even
// neighbour: 0.125 becomes 12.5 and prints "12%".
std::string Percent(float value) { return std::to_string(static_cast<int>(std::nearbyint(value * 100))) + "%"; }
}  // namespace

FarmAIUpgradeView::FarmAIUpgradeView(eng::GameObject* row, FarmAIInfo* info) : root(row), aiInfo(info) {
    txtName = Util::GetChildControl<eng::Text>(row, "BG/txtName");
    txtDesc = Util::GetChildControl<eng::Text>(row, "BG/txtDesc");
    txtLv = Util::GetChildControl<eng::Text>(row, "BG/txtLv");
    icon = Util::GetChildControl<eng::Image>(row, "BG/icon");
    unactive = row->Find("BG/Btns/btnUpgrade/unactive");
    over = row->Find("BG/over");
    btnUpgrade = Util::GetChildControl<eng::Button>(row, "BG/Btns/btnUpgrade");
    txtCount = Util::GetChildControl<eng::Text>(row, "BG/Btns/btnUpgrade/txtCount");
    txtUpgrade = Util::GetChildControl<eng::Text>(row, "BG/Btns/btnUpgrade/txtUpgrade");
    iconDiamond = row->Find("BG/Btns/btnUpgrade/iconDiamond");
    char name[16];
    // Pads the index to two digits, so index 3 selects "farmer_03". The size argument makes a long
    // index truncate rather than overrun the buffer.
    std::snprintf(name, sizeof name, "farmer_%02d", info->index);
    Util::SetSprite(icon, name, "UI");
    row->SetActive(true);
    // The listener captures this, so the view must stay at the same address for as long as the
    // button can fire.
    Util::AddListener(btnUpgrade, [this] { OnUpgradeClick(); }, true);
}

void FarmAIUpgradeView::Refresh() {
    int lv = aiInfo->Level();
    Util::SetText(txtName, "Farmer_{0}", {aiInfo->index});
    // The leading line break puts the value on its own line under the "Speed:" label.
    std::string speed = "\n";
    if (lv == 0) {
        speed += "--";
    } else {
        speed += Percent(aiInfo->GetSpeed());
        // The gain of the next level is appended only while one exists: speed 1.2 with a step of
        // 0.1 gives "120%" followed by a coloured "(+10%)".
        if (!aiInfo->IsMax()) speed += "<color='#05c309'>(+" + Percent(aiInfo->perAddSpeed) + ")</color>";
    }
    Util::SetText(txtDesc, "Speed:{0}", {speed});
    if (lv == 0) {
        SceneWidgets::SetPlain(txtLv, "-");
    } else {
        Util::SetText(txtLv, "LV {0}", {lv});
    }
    Util::SetText(txtUpgrade, lv > 0 ? "Upgrade" : "Hire");
    // This overlay only changes the look; the button still takes clicks, which is why
    // OnUpgradeClick tests CanUpgrade itself.
    if (unactive) unactive->SetActive(!aiInfo->CanUpgrade());
    double price = aiInfo->GetCost();
    if (price > 0) {
        SceneWidgets::SetPlain(txtCount, AcNumMgr::ACNum(price, false, 3));
    } else {
        Util::SetText(txtCount, "Free");
    }
    if (iconDiamond) iconDiamond->SetActive(price > 0);
    bool max = aiInfo->IsMax();
    if (over) over->SetActive(max);
    // At the top level the whole button disappears, taking with it the price and caption set
    // above.
    if (btnUpgrade) btnUpgrade->gameObject()->SetActive(!max);
}

void FarmAIUpgradeView::OnUpgradeClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!aiInfo->CanUpgrade()) {
        FarmTip::Show("Not much diamonds");
        return;
    }
    aiInfo->Upgrade();
    Refresh();
}
