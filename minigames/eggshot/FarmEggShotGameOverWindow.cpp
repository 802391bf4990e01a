/*
 * Shows the result of a fight, pays a win and ends the fight on the way out. OpenWindow stores the
 * result, OnPreOpen fixes the reward and picks the page, and the buttons lead through Collect or
 * straight to Close. Both ways out pass through Close, which is where the controller is told to
 * end the fight.
 */
#include "minigames/eggshot/FarmEggShotGameOverWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "minigames/eggshot/EggShotCtrl.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "platform/ads/TavoAdMgr.h"

void FarmEggShotGameOverWindow::OpenWindow(bool success) {
    FarmEggShotGameOverWindow* window = Instance();
    if (!window) return;
    // Set before the window opens, because OnPreOpen reads it to choose the page.
    window->isSuccess = success;
    WindowMgr::Instance().OpenWindow("FarmEggShotGameOverWindow");
}

void FarmEggShotGameOverWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    successTr = root->Find("Root/BG");
    txtReward = Util::GetChildControl<eng::Text>(root, "Root/BG/iconBg/txtCash");
    btnCollect = Util::GetChildControl<eng::Button>(root, "Root/BG/btnOK");
    btnCollectAD = Util::GetChildControl<eng::Button>(root, "Root/BG/btnAD");
    failTr = root->Find("Root/BG_Lose");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG_Lose/btnClose");
}

void FarmEggShotGameOverWindow::OnPreOpen() {
    // Kept for as long as the window is open, so the sum shown is the sum Collect multiplies, even
    // if the income changes meanwhile.
    reward = EggShotMgr::Instance().GetTotalReward();
    if (txtReward) txtReward->SetText(AcNumMgr::ACNum(reward, false, 3));
    if (successTr) successTr->SetActive(isSuccess);
    if (failTr) failTr->SetActive(!isSuccess);
}

void FarmEggShotGameOverWindow::InitMsg() {
    Util::AddListener(btnCollect, [this] {
        SoundMgr::Instance().PlaySound("click");
        Collect(1);
    }, true);
    Util::AddListener(btnCollectAD, [this] {
        SoundMgr::Instance().PlaySound("click");
        // The tenfold payment sits in the callback handed to the ad call, not in the click itself.
        TavoAdMgr::Instance().ShowRewardAD(ADType::ESCollect, [this] { Collect(10); });
    }, true);
    // Registered directly: this button does not vibrate.
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundMgr::Instance().PlaySound("click");
            Close(true);
        });
    }
}

void FarmEggShotGameOverWindow::ClearMsg() {
    Util::RemoveListener(btnCollect);
    Util::RemoveListener(btnCollectAD);
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}

// A reward of 3000 pays 3000 with mul 1 and 30000 with mul 10. Only the single payment closes with
// wait set, so PlayInter does not follow a reward video.
void FarmEggShotGameOverWindow::Collect(int mul) {
    SoundMgr::Instance().PlaySound("cost");
    CurrencyMgr::Instance().AddCoin(reward * mul);
    // Read while the window is still open; the flying coins are sent after it has closed.
    glm::vec3 at = gameObject()->transform().position();
    Close(mul == 1);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, at, mul < 2 ? 5 : 15});
}

// The fight is ended before the window closes, and PlayInter comes last, if wait asks for it.
void FarmEggShotGameOverWindow::Close(bool wait) {
    EggShotCtrl& ctrl = EggShotCtrl::Instance();
    ctrl.StartFight(false, nullptr);
    CloseWindow();
    if (wait) ctrl.PlayInter();
}
