/*
 * Drives the event window around the board: it shows coins and remaining time, flies coin icons to
 * the counter and keeps the board above the ad banner. InitCtrl finds the controls and creates the
 * CowboyPanel, and OnPreOpen, OnClose, InitMsg and ClearMsg pass each stage on to that panel.
 * After opening, coins and board position follow broadcast messages, while the time text is polled
 * from Update.
 */
#include "minigames/cowboy/CowboyWindow.h"

#include "economy/AcNumMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/fx/GainCoinCtrl.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "minigames/cowboy/CowboyCtrl.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/cowboy/CowboyPanel.h"
#include "minigames/merge/MergeGameInfoWindow.h"
#include "platform/ads/TavoAdMgr.h"

void CowboyWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/up/btnClose");
    btnInfo = Util::GetChildControl<eng::Button>(root, "Root/up/BtnInfo");
    imgCoin = Util::GetChildControl<eng::Image>(root, "Root/up/BG/Coin/imgIcon");
    txtCoin = Util::GetChildControl<eng::Text>(root, "Root/up/BG/Coin/Text");
    txtTime = Util::GetChildControl<eng::Text>(root, "Root/up/BG/Time/Text");
    if (eng::GameObject* panel = root->Find("Root/CowPanel")) {
        cowboyPanel = panel->GetOrAddComponent<CowboyPanel>();
        cowboyPanel->InitCtrl();
        panelRect = panel->GetComponent<eng::RectTransform>();
        // The resting position is taken once, before a banner offset is applied, and stays the
        // base for RefreshPanelPos.
        if (panelRect) cowboyPanelPos = panelRect->anchoredPosition();
    }
}

void CowboyWindow::OnPreOpen() {
    if (cowboyPanel) cowboyPanel->OnPreOpen();
    RefreshCoin();
    RefreshTime();
    RefreshPanelPos();
}

void CowboyWindow::OnClose() {
    if (cowboyPanel) cowboyPanel->OnClose();
}

void CowboyWindow::InitMsg() {
    if (cowboyPanel) cowboyPanel->InitMsg();
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
    Util::AddListener(btnInfo, [this] { OnInfoClick(); }, true);
    Send::RegisterMsg(SendType::CBCoinChange, BroadcastCallBack::Of<&CowboyWindow::OnCoinChange>(this));
    Send::RegisterMsg(SendType::CBShowFlyCoin, BroadcastCallBack::Of<&CowboyWindow::OnShowFlyCoin>(this));
    Send::RegisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&CowboyWindow::OnBannerShow>(this));
}

// Mirrors InitMsg: each listener and message added there is removed here, so a new one needs its
// partner in this method.
void CowboyWindow::ClearMsg() {
    if (cowboyPanel) cowboyPanel->ClearMsg();
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnInfo);
    Send::UnregisterMsg(SendType::CBCoinChange, BroadcastCallBack::Of<&CowboyWindow::OnCoinChange>(this));
    Send::UnregisterMsg(SendType::CBShowFlyCoin, BroadcastCallBack::Of<&CowboyWindow::OnShowFlyCoin>(this));
    Send::UnregisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&CowboyWindow::OnBannerShow>(this));
}

void CowboyWindow::Update() {
    if (!hasOpen) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    // Time builds up to refreshTime before the text is rebuilt, about once a second rather than
    // every frame.
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshTime();
}

void CowboyWindow::RefreshCoin() {
    if (txtCoin) txtCoin->SetText(AcNumMgr::ACNum(CowboyMgr::Instance().Coin(), false, 3));
}

void CowboyWindow::RefreshTime() {
    std::string text = CowboyMgr::Instance().GetLimitText(true);
    if (txtTime) txtTime->SetText(text);
}

void CowboyWindow::RefreshPanelPos() {
    // The offset is added to the recorded position and not to the current one, so repeated banner
    // messages don't add up: with a recorded y of 100, a banner of 90 gives 190, and a height of 0
    // gives 100 again.
    if (panelRect) panelRect->SetAnchoredPosition(cowboyPanelPos + glm::vec2(0.0f, TavoAdMgr::Instance().GetBannerHeight()));
}

void CowboyWindow::OnCoinChange(const Payload&) { RefreshCoin(); }

void CowboyWindow::OnShowFlyCoin(const Payload& payload) {
    eng::Vec3 start(0.0f);
    int count = 0;
    // Slot 0 of the payload holds the start position and slot 1 the icon count; if either can't be
    // read, nothing flies.
    if (!ReadPayload(payload, 0, start, "CBShowFlyCoin") || !ReadPayload(payload, 1, count, "CBShowFlyCoin")) return;
    if (!imgCoin || count <= 0) return;
    GainCoinCtrl::Instance().ShowFlyEffect(0, start, imgCoin->transform().position(), count, "lassoCoin");
}

void CowboyWindow::OnBannerShow(const Payload&) { RefreshPanelPos(); }

void CowboyWindow::OnCloseClick() {
    // Closing is refused while a noose throw is in progress.
    if (CowboyCtrl::Instance().inUseNoose) return;
    SoundMgr::Instance().PlaySound("click");
    // The window doesn't close itself here; leaving goes through the manager, which ends the merge
    // game.
    CowboyMgr::Instance().StartMergeGame(false);
}

void CowboyWindow::OnInfoClick() {
    SoundMgr::Instance().PlaySound("click");
    MergeGameInfoWindow::OpenWindow(AnimalType::Cow, 10);
}
