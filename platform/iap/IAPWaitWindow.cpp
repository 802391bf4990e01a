/*
 * Shows the state of a purchase and reports the outcome when the player closes the window. Opening
 * hides the close button and starts a timer; either the timer or a purchase message brings the
 * button back. Messages end in ShowResult, which stores the outcome in isSuccess, and OnCloseClick
 * passes that value on. The hidden button therefore also marks that no answer has come yet.
 */
#include "platform/iap/IAPWaitWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/startup/CoDelegator.h"
#include "framework/util/Util.h"

void IAPWaitWindow::ShowWindow(std::function<void(bool)> _callback) {
    IAPWaitWindow* window = Instance();
    if (!window) return;
    // Set on each showing, even to null, so a callback left from an earlier purchase is not run
    // again.
    window->callback = std::move(_callback);
    WindowMgr::Instance().OpenWindow("IAPWaitWindow");
}

void IAPWaitWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "BG/btnClose");
    txtBtn = Util::GetChildControl<eng::Text>(root, "BG/btnClose/Text");
    txtDesc = Util::GetChildControl<eng::Text>(root, "BG/txtDesc");
}

void IAPWaitWindow::OnPreOpen() {
    // The outcome starts as failure, so closing after the timeout without an answer passes false.
    isSuccess = false;
    if (btnClose) btnClose->gameObject()->SetActive(false);
}

// An active button means ShowResult has already run since OnPreOpen hid it; going on would
// overwrite the result with "Waiting..." and start a needless timer.
void IAPWaitWindow::OnOpen() {
    // The answer may have come while the window was opening.
    if (btnClose && btnClose->gameObject()->activeSelf()) return;
    Util::SetText(txtDesc, "Waiting...");
    coDelay = CoDelegator::StartRoutine(DelayShowClose(), "IAPWaitWindow.DelayShowClose");
}

eng::Routine IAPWaitWindow::DelayShowClose() {
    co_await eng::WaitSeconds{5};
    Util::SetText(txtBtn, "Close");
    if (btnClose) btnClose->gameObject()->SetActive(true);
    // Dropping the handle keeps a late answer from stopping a routine that has already ended. Such
    // an answer still replaces the text and isSuccess.
    coDelay = nullptr;
}

void IAPWaitWindow::InitMsg() {
    Send::RegisterMsg(SendType::PurchaseSuccess, BroadcastCallBack::Of<&IAPWaitWindow::OnPurchaseSuccess>(this));
    Send::RegisterMsg(SendType::PurchaseFail, BroadcastCallBack::Of<&IAPWaitWindow::OnPurchaseFail>(this));
    Send::RegisterMsg(SendType::PurchasePending, BroadcastCallBack::Of<&IAPWaitWindow::OnPurchasePending>(this));
    Send::RegisterMsg(SendType::PurchaseRestoreResult, BroadcastCallBack::Of<&IAPWaitWindow::OnRestoreResult>(this));
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
}

// Must mirror InitMsg: each message needs the same method and object it was registered with.
void IAPWaitWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::PurchaseSuccess, BroadcastCallBack::Of<&IAPWaitWindow::OnPurchaseSuccess>(this));
    Send::UnregisterMsg(SendType::PurchaseFail, BroadcastCallBack::Of<&IAPWaitWindow::OnPurchaseFail>(this));
    Send::UnregisterMsg(SendType::PurchasePending, BroadcastCallBack::Of<&IAPWaitWindow::OnPurchasePending>(this));
    Send::UnregisterMsg(SendType::PurchaseRestoreResult, BroadcastCallBack::Of<&IAPWaitWindow::OnRestoreResult>(this));
    Util::RemoveListener(btnClose);
}

// The timer is stopped first, or it would later change the button text from "OK" back to "Close".
void IAPWaitWindow::ShowResult(const char* key, bool success) {
    if (coDelay) CoDelegator::StopRoutine(coDelay);
    coDelay = nullptr;
    isSuccess = success;
    Util::SetText(txtDesc, key);
    Util::SetText(txtBtn, "OK");
    if (btnClose) btnClose->gameObject()->SetActive(true);
}

void IAPWaitWindow::OnPurchaseSuccess(const Payload&) { ShowResult("Purchase Success", true); }
void IAPWaitWindow::OnPurchaseFail(const Payload&) { ShowResult("Purchase Fail", false); }
void IAPWaitWindow::OnPurchasePending(const Payload&) {
    ShowResult("Transaction submitted and waiting for processing, the reward will be get a few minutes after payment",
               isSuccess);
}
void IAPWaitWindow::OnRestoreResult(const Payload& payload) {
    bool success = PayloadValue<bool>(payload, 1, "PurchaseRestoreResult", false);
    ShowResult(success ? "Restore Success" : "Restore Fail", success);
}

void IAPWaitWindow::OnCloseClick() {
    // The window closes before the callback runs, so the callback may open another window or start
    // a new purchase.
    WindowMgr::Instance().CloseWindow("IAPWaitWindow");
    if (callback) callback(isSuccess);
}
