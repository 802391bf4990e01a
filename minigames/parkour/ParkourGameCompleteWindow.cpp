/*
 * Shows how a run ended and turns the button presses into a payout, another run or the way out.
 * OpenWindow stores the reward and starts the cool-down before the window opens, and Refresh then
 * picks the page from that stored value. Collecting and leaving both go through CloseGame, which
 * ends the mini-game along with the window, while a retry closes the window alone so that the
 * scene stays up.
 */
#include "minigames/parkour/ParkourGameCompleteWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "framework/window/WindowMgr.h"
#include "minigames/parkour/ParkourGameCtrl.h"
#include "platform/ads/TavoAdMgr.h"

namespace ParkourGame {

namespace {
void BadgeFor(eng::GameObject* root, const char* path, ADType type) {
    if (eng::GameObject* icon = root->Find(path)) icon->GetOrAddComponent<ADIconProxy>()->adType = type;
}
}  // namespace

// The reward is stored before WindowMgr opens the window because OnPreOpen calls Refresh, which
// reads it; a later store would show the previous run's page.
void ParkourGameCompleteWindow::OpenWindow(double reward) {
    ParkourGameCompleteWindow* window = Instance();
    if (!window) return;
    window->cashReward = reward;
    ParkourGameCtrl::Instance().GameOver();
    WindowMgr::Instance().OpenWindow("ParkourGameCompleteWindow");
}

void ParkourGameCompleteWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    successTr = root->Find("Root/BG");
    txtCash = Util::GetChildControl<eng::Text>(root, "Root/BG/iconBg/txtCash");
    btnAD = Util::GetChildControl<eng::Button>(root, "Root/BG/btnAD");
    txtADMul = Util::GetChildControl<eng::Text>(root, "Root/BG/btnAD/layout/txtMul");
    btnCollect = Util::GetChildControl<eng::Button>(root, "Root/BG/btnOK");
    failTr = root->Find("Root/BG_Lose");
    btnRetry = Util::GetChildControl<eng::Button>(root, "Root/BG_Lose/btnRetry");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG_Lose/btnExit");
    BadgeFor(root, "Root/BG/btnAD/layout/icon", ADType::PGCollect);
    BadgeFor(root, "Root/BG_Lose/btnRetry/iconAD", ADType::PGRetry);
}

void ParkourGameCompleteWindow::InitMsg() {
    Util::AddListener(btnAD, [this] { OnADClick(); }, true);
    Util::AddListener(btnCollect, [this] { OnCollectClick(); }, true);
    Util::AddListener(btnRetry, [this] { OnRetryClick(); }, true);
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
}

void ParkourGameCompleteWindow::ClearMsg() {
    for (eng::Button* button : {btnAD, btnCollect, btnRetry, btnClose}) Util::RemoveListener(button);
}

void ParkourGameCompleteWindow::Refresh() {
    // Complete passes 0 when the row was emptied, so the reward alone picks the page.
    bool won = cashReward > 0;
    if (successTr) successTr->SetActive(won);
    if (failTr) failTr->SetActive(!won);
    if (won && txtCash) txtCash->SetText(AcNumMgr::ACNum(cashReward, false, 3));
    if (txtADMul) txtADMul->SetText("x" + std::to_string(static_cast<int>(adMul)));
}

void ParkourGameCompleteWindow::OnADClick() {
    TavoAdMgr::Instance().ShowRewardAD(ADType::PGCollect, [this] { Collect(adMul); });
}

// With a reward of 50, a plain collect (mul 1) adds 50 and flies 5 coins; adMul at 10 adds 500 and
// flies 15.
void ParkourGameCompleteWindow::Collect(float mul) {
    SoundMgr::Instance().PlaySound("cost");
    CloseGame();
    if (cashReward <= 0) return;
    CurrencyMgr::Instance().AddCoin(cashReward * mul);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, transform().position(), mul > 1 ? 15 : 5});
}

// This uses CloseWindow, not CloseGame: StartGame(false) would hide the scene and leave the
// parkour battle state, and Retry restores neither.
void ParkourGameCompleteWindow::OnRetryClick() {
    TavoAdMgr::Instance().ShowRewardAD(ADType::PGRetry, [this] {
        SoundMgr::Instance().PlaySound("up");
        CloseWindow();
        ParkourGameCtrl::Instance().Retry();
    });
}

void ParkourGameCompleteWindow::OnCloseClick() {
    SoundMgr::Instance().PlaySound("click");
    CloseGame();
}

void ParkourGameCompleteWindow::CloseGame() {
    ParkourGameCtrl::Instance().StartGame(false);
    CloseWindow();
}

}  // namespace ParkourGame
