/*
 * Shows a floor's level, income and upgrade state and turns button clicks into upgrades or the
 * prestige window. InitCtrl binds the view, builds the widgets on first use and clears the
 * remembered state. RefreshData then rewrites texts, stars, bar and button choice, while RefreshUI
 * handles just the upgrade button's tint. The guide hand is a separate part that shares the
 * upgrade button.
 */
#include "economy/scene/FloorUI.h"

#include "economy/AcNumMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/FloorView.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/core/Culture.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "platform/PlatformManager.h"
#include "framework/window/CaptionFit.h"
#include "framework/window/WindowMgr.h"
#include "mainui/ResetFloorWindow.h"

// Needs floorView and its floorID already set, since the panel is named after them; InitCtrl
// assigns the view before calling this.
void FloorUI::Build() {
    auto* label = gameObject()->GetOrAddComponent<SceneLabel>();
    // Low and narrow: it fits in the room's front strip beside the animal, between the belt and the
    // nests of the floor in front.
    eng::GameObject* panel = label->Build("Floor" + std::to_string(floorView->floorID), kSize);
    eng::GameObject* canvas = SceneWidgets::Node(panel, "Canvas", {0, 0}, kSize);
    SceneWidgets::CreamPanel(canvas, "bg", {0, 0}, kSize);
    txtLv = SceneWidgets::Label(canvas, "level", {-84, 12}, {66, 24}, 18, SceneWidgets::kInk);
    txtLv->gameObject()->AddComponent<CaptionFit>();
    imgMedal = SceneWidgets::Sprite(txtLv->gameObject(), "IconMedal", {-40, 0}, {18, 18}, "star")->gameObject();
    txtIncome = SceneWidgets::Label(canvas, "TextEfficiency", {-62, -13}, {110, 24}, 18, SceneWidgets::kIncomeInk);
    fillBG = SceneWidgets::Sprite(canvas, "fillBg", {-16, 5}, {70, 10}, "progress_bg", true)->gameObject();
    imgFill = SceneWidgets::Sprite(fillBG, "fill", {0, 0}, {70, 10}, "progress_fill");
    imgFill->type = eng::Image::Type::Filled;
    starParent = SceneWidgets::Node(canvas, "stars", {-16, 17}, {70, 12});
    starList.clear();
    for (int i = 0; i < 5; ++i) {
        // The offsets run -28, -14, 0, 14, 28, which centres five 12-wide stars in the 70-wide
        // row.
        eng::GameObject* holder = SceneWidgets::Node(starParent, "star" + std::to_string(i), {-28 + i * 14.0f, 0}, {12, 12});
        starList.push_back(SceneWidgets::Sprite(holder, "on", {0, 0}, {12, 12}, "star")->gameObject());
    }
    btnUpgrade = SceneWidgets::SpriteButton(canvas, "btnUpgrade", {72, 0}, {102, 46}, "btn_blue", "coin_02", 20);
    imgBtn = btnUpgrade->gameObject()->GetComponent<eng::Image>();
    txtCost = SceneWidgets::ButtonText(btnUpgrade);
    // Shares its place and size with btnUpgrade; RefreshData keeps exactly one of the two active.
    btnReset = SceneWidgets::SpriteButton(canvas, "btnReset", {72, 0}, {102, 46}, "btn_red", {}, 20);
    Util::SetText(SceneWidgets::ButtonText(btnReset), "Reset");
    btnUpgrade->onClick.AddListener([this] { OnUpgradeClick(); });
    Util::AddListener(btnReset, [this] { OnResetClick(); }, true);
}

void FloorUI::InitCtrl(FloorView* view) {
    floorView = view;
    if (!hasInit) {
        Build();
        hasInit = true;
    }
    gameObject()->SetActive(true);
    // Level 0 and isMax false make the next RefreshData write the level and the "Max" caption
    // again when the label is bound to another floor.
    curLv = 0;
    isMax = false;
    RefreshUI();
}

void FloorUI::Hide() { gameObject()->SetActive(false); }

void FloorUI::RefreshData() {
    if (!floorView || !hasInit) return;
    FloorInfo* floor = floorView->floorInfo;
    int lv = floor->Lv();
    bool max = floor->IsMax();
    bool prestigeOn = floor->CanShowPrestige();
    Util::SetText(txtIncome, "{0}/s", {AcNumMgr::ACNum(floor->GetSecondIncome(), false, 3)});
    if (lv != curLv) {
        curLv = lv;
        Util::SetText(txtLv, "LV {0}", {lv});
    }
    if (!max) {
        SceneWidgets::SetPlain(txtCost, AcNumMgr::ACNum(floor->GetUpgradeCost(), false, 3));
    } else if (!isMax) {
        // The caption is written once on reaching the top level; isMax then skips it. Nothing in
        // this method clears the flag, so whoever lowers the level must do so.
        isMax = true;
        Util::SetText(txtCost, "Max");
    }
    SceneWidgets::ShowIcon(btnUpgrade, !max);
    int pre = 0, next = 0;
    int step = FactoryMgr::GetStepLv(lv, pre, next);
    ShowStar(step);
    // The +1 on both sides keeps the bar from being empty at the start of a step. With pre 10 and
    // next 25, level 10 gives 1/16 and level 17 gives 8/16 = 0.5. Equal bounds mean no further
    // step and a full bar, which also avoids a pointless ratio.
    float fill = pre == next ? 1.0f : static_cast<float>(lv - pre + 1) / static_cast<float>(next - pre + 1);
    imgFill->SetFillAmount(fill);
    // The reset button replaces the upgrade button, stars and bar together, and not once the
    // prestige itself is at its maximum.
    bool reset = max && prestigeOn && !floor->IsPrestigeMax();
    starParent->SetActive(!reset);
    fillBG->SetActive(!reset);
    btnUpgrade->gameObject()->SetActive(!reset);
    btnReset->gameObject()->SetActive(reset);
    imgMedal->SetActive(floor->PrestigeLv() > 0 && prestigeOn);
}

void FloorUI::RefreshUI() {
    // OnEnable also calls this, possibly before InitCtrl has set the view and built the button.
    if (!floorView || !hasInit) return;
    FloorInfo* floor = floorView->floorInfo;
    bool bright = floor->CanUpgrade() && !floor->IsMax();
    // This is a tint and nothing more: the grey button still takes clicks, so OnUpgradeClick
    // repeats the same test.
    imgBtn->color = ToolMgr::HexToColor(bright ? "#FFFFFF" : "#9FA9B5");
}

void FloorUI::ShowStar(int lvStep) {
    // A step of 3 lights stars 0, 1 and 2; a step of 0 lights none.
    for (size_t i = 0; i < starList.size(); ++i) starList[i]->SetActive(static_cast<int>(i) < lvStep);
}

void FloorUI::OnUpgradeClick() {
    if (!floorView) return;
    FloorInfo* floor = floorView->floorInfo;
    if (floor->CanUpgrade() && !floor->IsMax()) {
        floor->Upgrade(false, false, false);
        RefreshUI();
        if (curGuideType == FeaturesType::FloorUpgrade) HideFinger();
    }
    PlatformManager::Instance().addClickTimes();
}

void FloorUI::OnResetClick() {
    // The prestige is paid by a rewarded video in the prestige window.
    if (!floorView) return;
    // The window may answer after this label is gone, so the callback holds a Ref and tests it.
    eng::Ref<FloorUI> self(this);
    ResetFloorWindow::OpenWindow(floorView->floorInfo, [self] {
        if (!self) return;
        // Without this, a floor that reaches the top level a second time would keep its last price
        // instead of "Max".
        self->isMax = false;
        self->RefreshData();
    });
    PlatformManager::Instance().addClickTimes();
}

void FloorUI::RefreshUpgradeFinger() {
    if (!hasInit) return;
    curGuideType = FeaturesType::FloorUpgrade;
    SetFinger(btnUpgrade->gameObject(), {-50, 0}, glm::vec3(0.0f));
}

// The hand is made once and kept hidden between guides.
void FloorUI::SetFinger(eng::GameObject* parent, glm::vec2 pos, glm::vec3 euler) {
    if (!guideFinger) {
        guideFinger = SceneWidgets::GuideFinger(parent, pos, "arrow_right");
    }
    // Placement is applied on each call, because the kept hand may come from another parent; pos
    // and euler (in degrees) are relative to the new one.
    guideFinger->SetParent(parent, false);
    if (auto* rect = guideFinger->GetComponent<eng::RectTransform>()) rect->SetAnchoredPosition(pos);
    guideFinger->transform().SetLocalRotation(glm::quat(glm::radians(euler)));
    guideFinger->transform().SetLocalScale(glm::vec3(1.0f));
    guideFinger->SetActive(true);
}

void FloorUI::HideFinger() {
    curGuideType = FeaturesType::None;
    if (guideFinger) guideFinger->SetActive(false);
}
