/*
 * Drives one detail panel that is reused for whichever upgrade is selected. Show places it beside
 * the selection and stores the upgrade in info, which Refresh and the click handlers read; a null
 * info means nothing is selected. Refresh fills in the texts and asks VideoShown, BuyShown and
 * BuyLockShown which controls to display. A purchase runs at once from the price buttons or after
 * a rewarded video, and Refresh then redraws the panel.
 */
#include "mainui/ResearchUpgradePanel.h"

#include "economy/AcNumMgr.h"
#include "economy/UpgradeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "mainui/MsgTipWindow.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
void Shown(eng::GameObject* o, bool show) { Util::SetActiveExpend(o, show); }
template <typename T>
eng::GameObject* Go(T* c) { return c ? c->gameObject() : nullptr; }
}  // namespace

ResearchUpgradePanel::ResearchUpgradePanel(eng::GameObject* _go) : go(_go) {
    txtLv = Util::GetChildControl<eng::Text>(go, "bgLv/Text");
    txtTitle = Util::GetChildControl<eng::Text>(go, "title");
    txtDesc = Util::GetChildControl<eng::Text>(go, "txtDesc");
    txtMax = go->Find("txtMax");
    btnUpgrade = Util::GetChildControl<eng::Button>(go, "btnUpgrade");
    txtCost = Util::GetChildControl<eng::Text>(go, "btnUpgrade/layout/Cost/txtCount");
    btnLock = Util::GetChildControl<eng::Button>(go, "btnUpgrade/btnLock");
    ADTr = go->Find("AD");
    btnUpgradeLock = Util::GetChildControl<eng::Button>(go, "AD/btnUpgrade/btnLock");
    txtUpgradeLock = Util::GetChildControl<eng::Text>(go, "AD/btnUpgrade/layout/Cost/txtCount");
    btnUpgradeAD = Util::GetChildControl<eng::Button>(go, "AD/btnUpgradeAD");
    // The lock overlays share the handler of the price buttons, so pressing a locked price still
    // reaches OnUpgradeClick, which answers with the tip message.
    for (eng::Button* b : {btnUpgrade, btnLock, btnUpgradeLock}) Util::AddListener(b, [this] { OnUpgradeClick(); });
    if (auto* priceButton = Util::GetChildControl<eng::Button>(go, "AD/btnUpgrade")) {
        Util::AddListener(priceButton, [this] { OnUpgradeClick(); });
    }
    Util::AddListener(btnUpgradeAD, [this] { OnADClick(); });
    go->SetActive(false);
}

void ResearchUpgradePanel::Show(glm::vec3 position, UpgradeInfo* _info) {
    if (eng::GameObject* parent = go->parent()) go->transform().SetLocalPosition(parent->transform().InverseTransformPoint(position));
    // Selecting the upgrade that is already displayed clears info, so a second press on the same
    // entry hides the panel. Refresh returns early in that case and leaves the old texts in place.
    info = _info == info ? nullptr : _info;
    Refresh();
    go->SetActive(info != nullptr);
}

std::string ResearchUpgradePanel::GetDesc(const UpgradeInfo& info) {
    const RefUpgrade& row = *info.refUpgrade;
    LangArgs args{info.GetProfitStr(1) + " <color=#11ca12>(" + info.GetProfitStr(0) + ")</color>"};
    bool lines = row.ProfitType == ProfitType::ConveyorSpeed || row.ProfitType == ProfitType::Revenue ||
                 row.ProfitType == ProfitType::UpgradeCost;
    // Only these three kinds pass a second argument, made from the first and last listed floor: a
    // list of 3, 4, 5 gives "3-5", and a single floor 4 gives "4-4". An empty list is skipped
    // because front and back need at least one element.
    if (lines && !row.FloorIDList.empty()) {
        args.emplace_back(std::to_string(row.FloorIDList.front()) + "-" + std::to_string(row.FloorIDList.back()));
    }
    return RefLanguage::GetValueParam(row.Desc, args);
}

bool ResearchUpgradePanel::VideoShown() const {
    // A cost of 30 that cannot be bought offers the video, while 50 is above the limit of 40 and
    // keeps the plain price button.
    return info && !info->IsMax() && !info->IsLock && info->GetCost() <= maxVideoCost && !info->CanUpgrade();
}

// Excluding VideoShown keeps the price button and the AD group from being displayed together. For
// a maxed or locked upgrade both are hidden.
bool ResearchUpgradePanel::BuyShown() const { return info && !info->IsMax() && !info->IsLock && !VideoShown(); }

bool ResearchUpgradePanel::BuyLockShown() const { return info && !info->CanUpgrade(); }

void ResearchUpgradePanel::Refresh() {
    if (!info) return;
    const RefUpgrade& row = *info->refUpgrade;
    if (txtLv) txtLv->SetText(std::to_string(info->Lv()) + "/" + std::to_string(row.Max));
    Util::SetText(txtTitle, row.Name);
    if (txtDesc) txtDesc->SetText(GetDesc(*info));
    Shown(txtMax, info->IsMax());
    Shown(ADTr, VideoShown());
    Shown(Go(btnUpgrade), BuyShown());
    Shown(Go(btnLock), BuyLockShown());
    std::string cost = AcNumMgr::ACNum(info->GetCost(), false, 3);
    if (txtCost) txtCost->SetText(cost);
    if (txtUpgradeLock) txtUpgradeLock->SetText(cost);
}

void ResearchUpgradePanel::OnUpgradeClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!info) return;
    if (info->CanUpgrade()) {
        info->Upgrade(false);
        Refresh();
        return;
    }
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTipWithWindow("UpgradeTreeWindow", "Not much research coin");
}

void ResearchUpgradePanel::OnADClick() {
    if (!info || info->IsMax()) return;
    // The selection can change while the video plays, so the upgrade that was pressed is
    // remembered and receives the level; Refresh then redraws whatever is selected by that time.
    UpgradeInfo* target = info;
    TavoAdMgr::Instance().ShowRewardAD(ADType::FreeResearch, [this, target] {
        target->Upgrade(true);
        Refresh();
    });
}
