/*
 * Wires the window's one button: a click plays a sound and closes the window, and ClearMsg takes
 * off the listener that InitMsg added.
 */
#include "economy/GameClearWindow.h"

#include "engine/ui/Button.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

void GameClearWindow::InitCtrl() { btnClose = Util::GetChildControl<eng::Button>(gameObject(), "Root/BG/btnHire"); }

void GameClearWindow::InitMsg() { Util::AddListener(btnClose, [this] { OnCloseClick(); }, true); }

void GameClearWindow::ClearMsg() { Util::RemoveListener(btnClose); }

void GameClearWindow::OnCloseClick() {
    SoundMgr::Instance().PlaySound("click");
    CloseWindow();
}
