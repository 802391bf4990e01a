#include "economy/scene/FloorUI.h"

#include "economy/AcNumMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/FloorView.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/core/Culture.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "platform/PlatformManager.h"

void FloorUI::Build() {
    auto* label = gameObject()->GetOrAddComponent<SceneLabel>();
    eng::GameObject* panel = label->Build("Floor" + std::to_string(floorView->floorID), {420, 110});
    eng::GameObject* canvas = SceneWidgets::Node(panel, "Canvas", {0, 0}, {420, 110});
    SceneWidgets::Panel(canvas, "bg", {0, 0}, {420, 110}, "#1E2A3ACC");
    txtLv = SceneWidgets::Label(canvas, "level", {-150, 28}, {110, 40}, 26, "#FFFFFF");
    imgMedal = SceneWidgets::Panel(txtLv->gameObject(), "IconMedal", {-62, 0}, {22, 22}, "#FFD54A")->gameObject();
    txtIncome = SceneWidgets::Label(canvas, "TextEfficiency", {-60, -28}, {220, 36}, 24, "#9BE27A");
    fillBG = SceneWidgets::Panel(canvas, "fillBg", {-20, 28}, {150, 16}, "#0B111A")->gameObject();
    imgFill = SceneWidgets::Panel(fillBG, "fill", {0, 0}, {150, 16}, "#FFC93C");
    imgFill->type = eng::Image::Type::Filled;
    starParent = SceneWidgets::Node(canvas, "stars", {-20, 50}, {150, 20});
    starList.clear();
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* holder = SceneWidgets::Node(starParent, "star" + std::to_string(i), {-60 + i * 30.0f, 0}, {20, 20});
        starList.push_back(SceneWidgets::Panel(holder, "on", {0, 0}, {18, 18}, "#FFD54A")->gameObject());
    }
    btnUpgrade = SceneWidgets::MakeButton(canvas, "btnUpgrade", {130, 0}, {140, 80}, "#00000000");
    imgBtn = SceneWidgets::Panel(btnUpgrade->gameObject(), "bg", {0, 0}, {140, 80}, "#58C3FF");
    txtCost = SceneWidgets::Label(imgBtn->gameObject(), "Text", {0, 0}, {140, 80}, 26, "#FFFFFF");
    btnReset = SceneWidgets::MakeButton(canvas, "btnReset", {130, 0}, {140, 80}, "#E0559B");
    if (auto* text = SceneWidgets::ButtonText(btnReset)) text->SetText("Reset");
    btnUpgrade->onClick.AddListener([this] { OnUpgradeClick(); });
    Util::AddListener(btnReset, [this] { OnResetClick(); }, true);
}

void FloorUI::InitCtrl(FloorView* view) {
    floorView = view;
    if (!hasInit) {
        Build();
        hasInit = true;
    }
    if (auto* label = gameObject()->GetComponent<SceneLabel>()) {
        if (auto* panel = label->panel()) panel->SetActive(true);
    }
    curLv = 0;
    isMax = false;
    RefreshUI();
}

void FloorUI::Hide() {
    if (auto* label = gameObject()->GetComponent<SceneLabel>()) {
        if (auto* panel = label->panel()) panel->SetActive(false);
    }
}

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
        isMax = true;
        Util::SetText(txtCost, "Max");
    }
    int pre = 0, next = 0;
    int step = FactoryMgr::GetStepLv(lv, pre, next);
    ShowStar(step);
    float fill = pre == next ? 1.0f : static_cast<float>(lv - pre + 1) / static_cast<float>(next - pre + 1);
    imgFill->SetFillAmount(fill);
    bool reset = max && prestigeOn && !floor->IsPrestigeMax();
    starParent->SetActive(!reset);
    fillBG->SetActive(!reset);
    btnUpgrade->gameObject()->SetActive(!reset);
    btnReset->gameObject()->SetActive(reset);
    imgMedal->SetActive(floor->PrestigeLv() > 0 && prestigeOn);
}

void FloorUI::RefreshUI() {
    if (!floorView || !hasInit) return;
    FloorInfo* floor = floorView->floorInfo;
    bool bright = floor->CanUpgrade() && !floor->IsMax();
    imgBtn->color = ToolMgr::HexToColor(bright ? "#58C3FF" : "#0080C8");
}

void FloorUI::ShowStar(int lvStep) {
    for (size_t i = 0; i < starList.size(); ++i) starList[i]->SetActive(static_cast<int>(i) < lvStep);
}

void FloorUI::OnUpgradeClick() {
    if (!floorView) return;
    FloorInfo* floor = floorView->floorInfo;
    if (floor->CanUpgrade() && !floor->IsMax()) {
        floor->Upgrade(false, false, false);
        RefreshUI();
    }
    PlatformManager::Instance().addClickTimes();
}

void FloorUI::OnResetClick() {
    // The prestige window belongs to the main screen; until it opens here the press prestiges at once.
    if (!floorView) return;
    floorView->floorInfo->PrestigeUpgrade();
    isMax = false;
    PlatformManager::Instance().addClickTimes();
}
