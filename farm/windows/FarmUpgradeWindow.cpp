/*
 * Shows one upgradable item, either a farm building run by a CEOInfo or an animal pen, and buys
 * its next level. The two static open methods fill the pending statics, OnPreOpen copies them into
 * the instance, and upgradeType then decides which half of Refresh and OnHireClick runs. A
 * purchase redraws the window so the next price shows at once, except that unlocking an animal
 * closes it. Level-ups of an animal are counted in lvCount and answered with one effect on close.
 */
#include "farm/windows/FarmUpgradeWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CEOInfo.h"
#include "economy/CEOMgr.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmAnimalInfo.h"
#include "farm/FarmTip.h"
#include "farm/scene/FarmAnimalView.h"
#include "framework/refdata/RefFarmAnimal.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

void FarmUpgradeWindow::OpenBuildingWindow(CEOInfo* info, std::function<void()> action) {
    pendingType = FarmUpgradeType::Building;
    pendingCEO = info;
    pendingAction = std::move(action);
    // Both open methods set all five statics, so nothing from an earlier opening of the other
    // kind, such as an animal view, reaches this one.
    pendingView = nullptr;
    pendingAnimal = nullptr;
    WindowMgr::Instance().OpenWindow("FarmUpgradeWindow");
}

void FarmUpgradeWindow::OpenAnimasWindow(FarmAnimalView* view, FarmAnimalInfo* info) {
    pendingType = FarmUpgradeType::Animals;
    pendingCEO = nullptr;
    pendingAction = {};
    pendingView = view;
    pendingAnimal = info;
    WindowMgr::Instance().OpenWindow("FarmUpgradeWindow");
}

void FarmUpgradeWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    title = Util::GetChildControl<eng::Text>(root, "Root/BG/title");
    icon = Util::GetChildControl<eng::Image>(root, "Root/BG/icon");
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/txtDesc");
    txtSkillDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/txtSkillDesc");
    btnHire = Util::GetChildControl<eng::Button>(root, "Root/BG/btnHire");
    txtCount = Util::GetChildControl<eng::Text>(root, "Root/BG/btnHire/txtCount");
    txtLv = Util::GetChildControl<eng::Text>(root, "Root/BG/txtLv");
}

void FarmUpgradeWindow::OnPreOpen() {
    upgradeType = pendingType;
    ceoInfo = pendingCEO;
    upgradeAction = pendingAction;
    animalView = pendingView;
    animalInfo = pendingAnimal;
    // The count covers one opening only and must start at 0, or OnClose would play the effect
    // without a purchase.
    lvCount = 0;
    Refresh();
}

void FarmUpgradeWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
    Util::AddListener(btnHire, [this] { OnHireClick(); }, true);
}

void FarmUpgradeWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnHire);
}

void FarmUpgradeWindow::OnClose() {
    ceoInfo = nullptr;
    animalInfo = nullptr;
    if (lvCount > 0) {
        lvCount = 0;
        // The effect plays once per closing, however many levels were bought: going from level 1
        // to 3 leaves lvCount at 2 and still calls this once. The view pointer is therefore
        // cleared only afterwards.
        if (animalView) animalView->CollectEffect();
    }
    animalView = nullptr;
}

void FarmUpgradeWindow::Refresh() {
    if (upgradeType == FarmUpgradeType::Building) {
        RefreshBuilding();
    } else {
        RefreshAnimal();
    }
}

void FarmUpgradeWindow::RefreshBuilding() {
    if (!ceoInfo) return;
    Util::SetText(txtLv, "LV {0}", {ceoInfo->m_lv});
    Util::SetText(title, ceoInfo->GetName());
    Util::SetSprite(icon, ceoInfo->GetCEOIcon(), "UI");
    Util::SetText(txtDesc, ceoInfo->refCEO->Desc);
    std::string lines;
    for (const RefCEOSkill* skill : ceoInfo->skillList) {
        double v = ceoInfo->GetSkillAddition(*skill);
        // Additions other than AwayTime are fractions shown as percentages, so they are scaled by
        // 100. The cast through float then drops the double's rounding noise: 0.07 * 100 gives
        // 7.000000000000001, which becomes 7. Negative values bring their own minus sign, so only
        // the plus is added.
        if (skill->CEOSkillType != CEOSkillType::AwayTime) v *= 100;
        std::string value = (v >= 0 ? "+" : "") + eng::culture::FormatDouble(static_cast<double>(static_cast<float>(v)));
        if (!lines.empty()) lines += "\n";
        lines += RefLanguage::GetValueParam(skill->Desc, {value});
    }
    SceneWidgets::SetPlain(txtSkillDesc, lines);
    bool max = ceoInfo->IsMax();
    if (btnHire) btnHire->gameObject()->SetActive(!max);
    if (max) {
        Util::SetText(txtCount, "Max");
        return;
    }
    // Level 0 means not hired yet, so the price is the building's hire cost; from level 1 on it is
    // the cost of the next level.
    double price = ceoInfo->m_lv == 0 ? CEOMgr::Instance().GetHireCost(ceoInfo->refCEO->BuildingID) : ceoInfo->GetCost();
    SceneWidgets::SetPlain(txtCount, AcNumMgr::ACNum(price, false, 3));
}

void FarmUpgradeWindow::RefreshAnimal() {
    if (!animalInfo) return;
    const RefFarmAnimal* row = animalInfo->refAnimal;
    Util::SetText(txtLv, "LV {0}", {animalInfo->Lv()});
    Util::SetText(title, EnumName(row->AnimalType));
    Util::SetSprite(icon, row->IconStr, "UI");
    Util::SetText(txtDesc, row->Desc);
    if (animalInfo->CanUnlock()) {
        Util::SetText(txtSkillDesc, "Get {0} cash every {1} minutes",
                      {AcNumMgr::ACNum(animalInfo->GetIncome(), false, 3), animalInfo->collectMinute});
    } else {
        Util::SetText(txtSkillDesc, "Owning a {0} production line can be unlocked",
                      {RefLanguage::GetValue(EnumName(row->AnimalType))});
    }
    bool max = animalInfo->IsMax();
    SceneWidgets::SetPlain(txtCount, max ? "Max" : AcNumMgr::ACNum(animalInfo->GetCost(), false, 3));
    // The button needs both conditions: a pen that cannot be unlocked yet shows its requirement
    // instead, and a maxed one has nothing left to buy.
    if (btnHire) btnHire->gameObject()->SetActive(animalInfo->CanUnlock() && !max);
}

void FarmUpgradeWindow::OnHireClick() {
    if (upgradeType == FarmUpgradeType::Animals) {
        if (!animalInfo || animalInfo->IsMax()) return;
        if (!animalInfo->CanUpgrade()) {
            FarmTip::ShowWithWindow("FarmUpgradeWindow", "Not much diamonds");
            return;
        }
        SoundMgr::Instance().PlaySound("cost");
        animalInfo->Upgrade(false);
        // Reaching level 1 means the animal was just unlocked. The window closes without counting
        // it, so OnClose skips CollectEffect.
        if (animalInfo->Lv() == 1) {
            CloseWindow();
            return;
        }
        ++lvCount;
        Refresh();
        return;
    }
    if (!ceoInfo || ceoInfo->IsMax()) return;
    // Local copies keep the target and callback usable to the end of this method even if the
    // purchase leads to the window being closed or reopened, which changes the members.
    CEOInfo* info = ceoInfo;
    std::function<void()> action = upgradeAction;
    if (info->m_lv > 0 && info->CanUpgrade()) {
        SoundMgr::Instance().PlaySound("cost");
        info->Upgrade(false);
    } else if (info->m_lv == 0 && CEOMgr::Instance().CanHire(info->refCEO->BuildingID)) {
        SoundMgr::Instance().PlaySound("cost");
        CEOMgr::Instance().HireCEO(*info);
    } else {
        // Reached when the upgrade or hire check fails; nothing is bought, and neither the redraw
        // nor the callback runs.
        FarmTip::ShowWithWindow("FarmUpgradeWindow", "Not much diamonds");
        return;
    }
    Refresh();
    if (action) action();
}
