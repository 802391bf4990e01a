/*
 * Connectivity is asked for only inside the two tap handlers, so a network that comes back changes
 * nothing on screen until the player taps.
 */
#include "mainui/ConnectionTipWindow.h"

#include "engine/ui/Button.h"
#include "framework/notice/InternetDetectionMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowControls.h"

void ConnectionTipWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnTip = c.Get<eng::Button>("btnTip");
    tip = c.Object("Tip");
    btnCloseTip = c.Get<eng::Button>("Tip/btnCloseTip");
}

void ConnectionTipWindow::OnPreOpen() { WindowControls::Show(tip, false); }

void ConnectionTipWindow::InitMsg() {
    Util::AddListener(btnTip, [this] { OnTipClick(); }, true);
    Util::AddListener(btnCloseTip, [this] { OnCloseTipClick(); }, true);
}

void ConnectionTipWindow::ClearMsg() {
    Util::RemoveListener(btnTip);
    Util::RemoveListener(btnCloseTip);
}

void ConnectionTipWindow::OnTipClick() {
    if (InternetDetectionMgr::Instance().HasInternet()) return CloseWindow();
    WindowControls::Show(tip, true);
}

// The panel is hidden in either case, so a player who is still offline is back at the bare button
// and can call up the explanation again.
void ConnectionTipWindow::OnCloseTipClick() {
    WindowControls::Show(tip, false);
    if (InternetDetectionMgr::Instance().HasInternet()) CloseWindow();
}
