/*
 * Runs the window shown during a run: it hides the start hint on the first press and handles
 * leaving early. The hint returns through OnPreOpen on a new entry and through the PGRetry message
 * on a retry.
 */
#include "minigames/parkour/ParkourGameWindow.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "framework/bus/Send.h"
#include "framework/util/Util.h"
#include "minigames/parkour/ParkourGameCtrl.h"

namespace ParkourGame {

void ParkourGameWindow::InitCtrl() {
    btnClose = Util::GetChildControl<eng::Button>(gameObject(), "Root/up/btnClose");
    txtTap = gameObject()->Find("Root/txtTap");
}

void ParkourGameWindow::OnPreOpen() {
    if (txtTap) txtTap->SetActive(true);
}

void ParkourGameWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
    Send::RegisterMsg(SendType::PGRetry, BroadcastCallBack::Of<&ParkourGameWindow::OnRetry>(this));
}

void ParkourGameWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Send::UnregisterMsg(SendType::PGRetry, BroadcastCallBack::Of<&ParkourGameWindow::OnRetry>(this));
}

// The window stays open across a retry, so OnPreOpen cannot be relied on to bring the hint back.
void ParkourGameWindow::OnRetry(const Payload&) {
    if (txtTap) txtTap->SetActive(true);
}

void ParkourGameWindow::Update() {
    if (!txtTap || !txtTap->activeSelf()) return;
    eng::Input* input = eng::Runtime::Current().Get<eng::Input>();
    if (input && input->GetPointerDown()) txtTap->SetActive(false);
}

// Leaving early also starts the cool-down, because GameOver stamps the time whether or not the run
// was finished.
void ParkourGameWindow::OnCloseClick() {
    ParkourGameCtrl& ctrl = ParkourGameCtrl::Instance();
    ctrl.StartGame(false);
    ctrl.GameOver();
}

}  // namespace ParkourGame
