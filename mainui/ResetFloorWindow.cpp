/*
 * Offers a prestige for one floor and carries it out once the rewarded video pays off. The static
 * OpenWindow stores the floor and the caller's callback on the window instance before opening it,
 * because OnPreOpen builds its texts from that floor. The reset button starts the video, and its
 * reward callback upgrades the floor, notifies the caller and closes the window.
 */
#include "mainui/ResetFloorWindow.h"

#include "economy/FloorInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "framework/window/WindowControls.h"
#include "platform/ads/TavoAdMgr.h"

void ResetFloorWindow::OpenWindow(FloorInfo* info, std::function<void()> action) {
    ResetFloorWindow* window = Instance();
    if (!window) return;
    window->floorInfo = info;
    window->action = std::move(action);
    WindowMgr::Instance().OpenWindow("ResetFloorWindow");
}

void ResetFloorWindow::InitCtrl() {
    WindowControls c(gameObject());
    txtCurStage = c.Get<eng::Text>("Root/BG/txtCurStage");
    txtNextStage = c.Get<eng::Text>("Root/BG/BG/txtNextStage");
    txtProfit = c.Get<eng::Text>("Root/BG/BG/txtProfit");
    imgIcon = c.Get<eng::Image>("Root/BG/BG/imgIcon");
    btnClose = c.Get<eng::Button>("Root/BG/btnClose");
    btnReset = c.Get<eng::Button>("Root/BG/Buttons/btnAD");
    imgAD = c.Get<eng::Image>("Root/BG/Buttons/btnAD/layout/icon");
    if (imgAD) imgAD->gameObject()->GetOrAddComponent<ADIconProxy>()->adType = ADType::Prestige;
}

void ResetFloorWindow::OnPreOpen() {
    int stage = floorInfo ? floorInfo->PrestigeLv() : 0;
    // Icon and next-stage text are one ahead of the current stage: at stage 2 the sprite is
    // "ranking3", and the texts read "Stage 2 - MAX" and "Stage 3". Without a floor the stage
    // counts as 0.
    Util::SetSprite(imgIcon, "ranking" + std::to_string(stage + 1), "UI");
    Util::SetText(txtCurStage, "Stage {0} - {1}", {stage, "MAX"});
    Util::SetText(txtNextStage, "Stage {0}", {stage + 1});
    Util::SetText(txtProfit, "Profit x {0}", {FloorInfo::BasePrestigeProfit});
}

void ResetFloorWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { CloseWindow(); }, true);
    Util::AddListener(btnReset, [this] { OnResetClick(); }, true);
}

void ResetFloorWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnReset);
}

void ResetFloorWindow::OnResetClick() {
    if (!floorInfo) return;
    eng::Ref<ResetFloorWindow> self(this);
    FloorInfo* floor = floorInfo;
    TavoAdMgr::Instance().ShowRewardAD(ADType::Prestige, [self, floor] {
        ResetFloorWindow* window = self.get();
        // The reward arrives later, so it applies only if the window still exists, is open and
        // still displays the floor the video was started for.
        if (!window || !window->hasOpen || window->floorInfo != floor) return;
        floor->PrestigeUpgrade();
        // The caller's callback runs after the upgrade, so it sees the floor in its new stage.
        if (window->action) window->action();
        window->CloseWindow();
    });
}
