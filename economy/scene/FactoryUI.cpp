/*
 * Runs the panel at the first unbuilt floor of a factory, with its unlock, permit, countdown and
 * step upgrade states. Bind attaches a view, builds the widgets once and calls RefreshUI, which
 * picks the state from lockFloor. While a countdown shows, Update calls RefreshUnlock at
 * intervals. Clicks act on the lockFloor found by the last refresh, and unlocking ends in Upgrade,
 * which refreshes the panel again.
 */
#include "economy/scene/FactoryUI.h"

#include <cmath>

#include "economy/AcNumMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/FactoryView.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "framework/util/Util.h"
#include "framework/window/CaptionFit.h"
#include "platform/ads/ADType.h"
#include "platform/ads/TavoAdMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/flags/JsonMgr.h"
#include "mainui/FloorCardWindow.h"
#include "mainui/MsgTipWindow.h"

namespace {
eng::Button* Btn(eng::GameObject* parent, const char* name, glm::vec2 pos, glm::vec2 size, const char* sprite,
                 const char* icon) {
    return SceneWidgets::SpriteButton(parent, name, pos, size, sprite, icon ? icon : "", 26);
}
// The title of a cream panel.
eng::Text* Title(eng::GameObject* panel, const char* name, int fontSize) {
    eng::Text* title = SceneWidgets::Label(panel, name, {0, 30}, {350, 30}, fontSize, SceneWidgets::kInk);
    title->gameObject()->AddComponent<CaptionFit>();
    return title;
}
}  // namespace

float FactoryUI::PermitTime(const FloorInfo& floor) { return floor.unlockTime; }

// Formats seconds as h:mm:ss, rounding down: 3725.9 gives "1:02:05". Negative input gives
// "0:00:00", and hours grow past 24 without turning into days.
std::string FactoryUI::TimeText(double seconds) {
    auto total = static_cast<long long>(std::max(0.0, std::floor(seconds)));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return buffer;
}

void FactoryUI::ShowToast(const std::string& key) {
    // Without a tip window the message is dropped.
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(key);
}

// Creates all widgets and connects the buttons. Bind calls it only while panel_ is null, so
// listeners are added once.
void FactoryUI::Build() {
    anchor_ = eng::GameObject::Create("anchor", gameObject());
    auto* label = anchor_->AddComponent<SceneLabel>();
    panel_ = label->Build("FactoryUI", {380, 120});
    Lock = SceneWidgets::Node(panel_, "Lock", {0, 0}, {380, 120});
    SceneWidgets::CreamPanel(Lock, "bg", {0, 0}, {380, 116});
    Util::SetText(Title(Lock, "Title", 22), "NEXT PRODUCTION LINE");
    btnUnlock = Btn(Lock, "btnUpgrade", {0, -16}, {220, 60}, "btn_green", "coin_02");
    txtCost = SceneWidgets::ButtonText(btnUnlock);

    // TimeLock holds two panels in the same place, the permit offer and the countdown; the refresh
    // methods show one of them at a time.
    TimeLock = SceneWidgets::Node(panel_, "TimeLock", {0, 0}, {380, 120});
    BuildingPermit = SceneWidgets::Node(TimeLock, "BuildingPermit", {0, 0}, {380, 120});
    SceneWidgets::CreamPanel(BuildingPermit, "bg", {0, 0}, {380, 116});
    txtBuildingPermit = Title(BuildingPermit, "TextEfficiency", 22);
    btnBuilding = Btn(BuildingPermit, "btnUpgrade", {0, -16}, {220, 60}, "btn_green", "coin_02");
    txtBuildingCost = SceneWidgets::ButtonText(btnBuilding);
    fingerTr = SceneWidgets::Sprite(BuildingPermit, "Click", {140, -16}, {48, 48}, "arrow_left")->gameObject();
    BuildingPermitPending = SceneWidgets::Node(TimeLock, "BuildingPermitPending", {0, 0}, {380, 120});
    SceneWidgets::CreamPanel(BuildingPermitPending, "bg", {0, 0}, {380, 116});
    txtTime = Title(BuildingPermitPending, "TextTime", 24);
    btnSkip = Btn(BuildingPermitPending, "btnDiamond", {-85, -16}, {160, 60}, "btn_blue", "diamond_11");
    txtSkipCost = SceneWidgets::ButtonText(btnSkip);
    // The video skip shows the ad badge alone.
    btnAD = Btn(BuildingPermitPending, "btnSkip", {85, -16}, {160, 60}, "btn_yellow", nullptr);
    SceneWidgets::Sprite(btnAD->gameObject(), "icon", {0, 3}, {58, 45}, "ad_badge");

    stepUpgradeTr = SceneWidgets::Node(panel_, "StepUpgrade", {0, 0}, {380, 120});
    btnStepUpgrade = Btn(stepUpgradeTr, "btnUpgrade", {0, 0}, {260, 66}, "btn_yellow", "coin_02");
    txtStepUpgradeCost = SceneWidgets::ButtonText(btnStepUpgrade);
    // Lies over the price on the same button, so only one of the two may be active.
    txtStepMax = SceneWidgets::Label(btnStepUpgrade->gameObject(), "TextMax", {0, 0}, {260, 66}, 24, "#FFFFFF");
    Util::SetText(txtStepMax, "Max");
    // Both start hidden; RefreshUI compares the step panel's active state with the factory's to
    // decide when to fill it.
    fingerTr->SetActive(false);
    stepUpgradeTr->SetActive(false);

    Util::AddListener(btnUnlock, [this] { OnUnlockClick(); }, true);
    Util::AddListener(btnBuilding, [this] { OnBuildingClick(); }, true);
    Util::AddListener(btnAD, [this] { OnADClick(); }, true);
    Util::AddListener(btnSkip, [this] { OnSkipClick(); }, true);
    Util::AddListener(btnStepUpgrade, [this] { OnStepUpgradeClick(); }, true);
}

void FactoryUI::Bind(FactoryView* view) {
    // Set before RefreshUI, which returns early without a view.
    factoryView = view;
    if (!panel_) Build();
    anchor_->SetActive(true);
    RefreshUI();
}

void FactoryUI::Hide() {
    // Only the anchor is switched off, so the widgets stay for the next Bind.
    if (anchor_) anchor_->SetActive(false);
}

void FactoryUI::PlacePanels(const FloorInfo& floor) {
    // Turns a floor id into its place within the factory, counted from 1. If maxFloorCount were
    // 10, floor 23 would give 3, and floor 20 would give 0, which the next line turns into 10.
    int i = floor.FloorID() % FactoryMgr::maxFloorCount;
    if (i == 0) i = FactoryMgr::maxFloorCount;
    float z = factoryView->floorHeight * static_cast<float>(i);
    // From the sixth place on, the panel sits higher and 1.75 further back.
    glm::vec3 pos = i < 6 ? glm::vec3(0, 0.3f, z) : glm::vec3(0, 0.9f, z + 1.75f);
    anchor_->transform().SetLocalPosition(pos);
}

void FactoryUI::RefreshUI() {
    if (!factoryView || !panel_) return;
    // Fetched on each refresh, as an upgrade can make another floor the next one to unlock.
    lockFloor = factoryView->factoryInfo->GetLastFloor(false);
    bool finished = factoryView->factoryInfo->IsFinished();
    if (!lockFloor) {
        Lock->SetActive(false);
        TimeLock->SetActive(false);
        // With no floor left to unlock there is no id to place by, so the anchor goes to a fixed
        // spot at eleven floor heights.
        anchor_->transform().SetLocalPosition({0, 0.9f, factoryView->floorHeight * 11 + 1.75f});
    } else {
        PlacePanels(*lockFloor);
        // A floor with a permit time stays here until its progress reaches 1; RefreshUnlock
        // chooses between offer and countdown. After that, or with no permit time, the price
        // decides.
        if (PermitTime(*lockFloor) > 0 && lockFloor->GetUnlockTimeProgress() < 1) {
            RefreshUnlock();
            Lock->SetActive(false);
            TimeLock->SetActive(true);
        } else {
            double cost = lockFloor->GetUnlockCost(false);
            if (cost > 0) {
                SceneWidgets::SetPlain(txtCost, AcNumMgr::ACNum(cost, false, 3));
                SceneWidgets::ShowIcon(btnUnlock, true);
                Lock->SetActive(true);
                TimeLock->SetActive(false);
                fingerTr->SetActive(false);
            } else {
                Util::SetText(txtCost, "Free");
                SceneWidgets::ShowIcon(btnUnlock, false);
                SceneWidgets::ShowIcon(btnBuilding, false);
                // A free floor borrows the permit panel with other texts and a pointing finger, so
                // its button leads to OnBuildingClick.
                BuildingPermit->SetActive(true);
                BuildingPermitPending->SetActive(false);
                Util::SetText(txtBuildingPermit, "NEW PRODUCTION LINE");
                Util::SetText(txtBuildingCost, "Free");
                TimeLock->SetActive(true);
                Lock->SetActive(false);
                fingerTr->SetActive(true);
            }
        }
    }
    if (stepUpgradeTr->activeSelf() != finished) {
        stepUpgradeTr->SetActive(finished);
        SceneWidgets::SetPlain(txtStepUpgradeCost,
                               AcNumMgr::ACNum(factoryView->factoryInfo->GetStepUpgradeCost(), false, 3));
        // At the last step the "Max" label takes the place of both the price and the coin.
        bool stepMax = factoryView->factoryInfo->IsStepMax();
        txtStepMax->gameObject()->SetActive(stepMax);
        txtStepUpgradeCost->gameObject()->SetActive(!stepMax);
        SceneWidgets::ShowIcon(btnStepUpgrade, !stepMax);
    }
}

// Fills the permit part alone, so the countdown can tick without a full RefreshUI. It finds the
// floor again, since it also runs from Update.
void FactoryUI::RefreshUnlock() {
    if (!factoryView) return;
    lockFloor = factoryView->factoryInfo->GetLastFloor(false);
    if (!lockFloor) return;
    int64_t start = lockFloor->StartUnlockTime();
    // A start time above 0 means the countdown is running; otherwise the permit is still on offer.
    BuildingPermit->SetActive(start <= 0);
    BuildingPermitPending->SetActive(start > 0);
    if (start <= 0) {
        Util::SetText(txtBuildingPermit, "GET BUILDING PERMIT");
        double cost = lockFloor->GetUnlockCost(false);
        if (cost > 0) {
            SceneWidgets::SetPlain(txtBuildingCost, AcNumMgr::ACNum(cost, false, 3));
        } else {
            Util::SetText(txtBuildingCost, "Free");
        }
        SceneWidgets::ShowIcon(btnBuilding, cost > 0);
        return;
    }
    // Permit time is in minutes: 30 minutes at progress 0.25 leave 0.75 * 30 * 60 = 1350 seconds,
    // shown as "0:22:30".
    double left = (1.0 - lockFloor->GetUnlockTimeProgress()) * PermitTime(*lockFloor) * 60.0;
    SceneWidgets::SetPlain(txtTime, TimeText(left));
    // Updated with the time, so a skip price that falls as the wait shortens stays current.
    SceneWidgets::SetPlain(txtSkipCost, AcNumMgr::ACNum(lockFloor->GetSkipCost(), false, 3));
}

void FactoryUI::Update() {
    // Tests the whole hierarchy, so a hidden anchor or TimeLock stops the ticking too.
    if (!BuildingPermitPending || !BuildingPermitPending->activeInHierarchy()) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshUnlock();
}

void FactoryUI::OnBuildingClick() {
    // The same permit time as the panel: a permit press exactly when the panel offers a permit.
    bool building = lockFloor && PermitTime(*lockFloor) > 0 && !lockFloor->m_floorReset;
    Unlock(building);
}

// Checks the price first, then either upgrades directly or opens the card window. A permit press
// never offers a card, nor does any press while floor_card_enable is off.
void FactoryUI::Unlock(bool building) {
    if (!factoryView || !lockFloor) return;
    if (!lockFloor->CanUnlock()) {
        ShowToast("Not much cash");
        return;
    }
    if (building || !JsonMgr::Instance().jsonInfo.floor_card_enable) {
        Upgrade(false);
        return;
    }
    // The window can answer after this component is gone; the Ref then gives null and the answer
    // is dropped.
    eng::Ref<FactoryUI> self(this);
    FloorCardWindow::OpenWindow(lockFloor->FloorID(), [self](bool adSelectCard) {
        if (FactoryUI* ui = self.get()) ui->Upgrade(adSelectCard);
    });
}

void FactoryUI::Upgrade(bool adSelectCard) {
    // Checked again because the card window's answer comes later, and a refresh in between may
    // have cleared lockFloor.
    if (!lockFloor) return;
    lockFloor->Upgrade(false, false, adSelectCard);
    RefreshUI();
}

void FactoryUI::OnADClick() {
    if (!lockFloor) return;
    TavoAdMgr::Instance().ShowRewardAD(ADType::SkipBuildTime, [this] { SuccessAD(); });
}

void FactoryUI::SuccessAD() {
    // Runs after the rewarded ad and passes true, where the diamond path in OnSkipClick passes
    // false.
    if (lockFloor) lockFloor->SkipUnlockTime(true);
}

void FactoryUI::OnSkipClick() {
    if (!lockFloor) return;
    // Asked before skipping, so a player short of diamonds gets a message and the countdown goes
    // on.
    if (!lockFloor->CanSkipUnlockTime()) {
        ShowToast("Not much diamonds");
        return;
    }
    lockFloor->SkipUnlockTime(false);
}

void FactoryUI::OnStepUpgradeClick() {
    FactoryInfo* factory = factoryView ? factoryView->factoryInfo : nullptr;
    // At the last step a press does nothing, not even a message, as the button already reads
    // "Max".
    if (!factory || factory->IsStepMax()) return;
    if (factory->CanStepUpgrade()) {
        factory->StepUpgrade();
    } else {
        ShowToast("Not much cash");
    }
}
