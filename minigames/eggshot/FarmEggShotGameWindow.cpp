/*
 * Draws the fight's HUD: two HP bars, a guide and the countdown for the player's shot. HP is
 * pulled from the fight view's stages on opening, and the window listens for EggShotHPChange while
 * its messages are registered. The countdown runs in Update for as long as its image is active,
 * and at the limit it fires for the player.
 */
#include "minigames/eggshot/FarmEggShotGameWindow.h"

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/util/Util.h"
#include "minigames/eggshot/EggShotCtrl.h"
#include "minigames/eggshot/EggShotFightStageView.h"
#include "minigames/eggshot/EggShotFightView.h"

void FarmEggShotGameWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    guideTr = root->Find("Guide_Chicken");
    imgTimeFill = Util::GetChildControl<eng::Image>(root, "Time");
    txtTime = Util::GetChildControl<eng::Text>(root, "Time/Text");
    // A bar missing from the prefab leaves its pointer null, and RefreshHP skips it.
    if (eng::GameObject* p = root->Find("Anim/Player")) playerHP = std::make_unique<FarmEggShotHPUIView>(p);
    if (eng::GameObject* e = root->Find("Anim/Enemy")) enemyHP = std::make_unique<FarmEggShotHPUIView>(e);
}

void FarmEggShotGameWindow::OnPreOpen() {
    ShowGuide(false);
    ShowTimeCounter(false);
    // The bars take their opening values without animation.
    RefreshHP(false);
}

void FarmEggShotGameWindow::InitMsg() {
    Send::RegisterMsg(SendType::EggShotHPChange, BroadcastCallBack::Of<&FarmEggShotGameWindow::OnHPChange>(this));
}

void FarmEggShotGameWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::EggShotHPChange, BroadcastCallBack::Of<&FarmEggShotGameWindow::OnHPChange>(this));
}

void FarmEggShotGameWindow::RefreshHP(bool anim) {
    EggShotFightView* fight = EggShotCtrl::Instance().fightView;
    // There may be no fight view or no stage yet; the bars then keep what they show.
    if (!fight) return;
    if (playerHP && fight->playerStageView) {
        playerHP->Refresh(fight->playerStageView->GetCurHP(), fight->playerStageView->maxHP, anim);
    }
    if (enemyHP && fight->enemyStageView) {
        enemyHP->Refresh(fight->enemyStageView->GetCurHP(), fight->enemyStageView->maxHP, anim);
    }
}

void FarmEggShotGameWindow::ShowGuide(bool show) {
    if (guideTr) guideTr->SetActive(show);
}

// Showing and hiding both restart the count. The image's active flag is also what switches the
// countdown in Update on and off.
void FarmEggShotGameWindow::ShowTimeCounter(bool show) {
    curTime = 0;
    if (imgTimeFill) imgTimeFill->gameObject()->SetActive(show);
}

void FarmEggShotGameWindow::Update() {
    if (!imgTimeFill || !imgTimeFill->gameObject()->activeSelf()) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    // The number counts down in whole seconds while the ring empties once per second. With a
    // limitTime of 10 and 2.25 seconds gone, whole is 7 + 1 = 8 and the fill is 10 - 8 - 2.25 + 1
    // = 0.75.
    int whole = static_cast<int>(limitTime - curTime) + 1;
    if (txtTime) txtTime->SetText(std::to_string(whole));
    imgTimeFill->SetFillAmount(limitTime - whole - curTime + 1);
    if (curTime < limitTime) return;
    // The counter is not hidden here, so unless ShowTimeCounter(false) is called it starts over
    // and fires again after another limitTime.
    curTime = 0;
    if (EggShotFightView* fight = EggShotCtrl::Instance().fightView) fight->PlayerFire();
}
