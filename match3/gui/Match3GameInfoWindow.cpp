/*
 * Keeps the level paused while the rules are on show: opening registers a pause under this window,
 * and the close button lifts it before closing.
 */
#include "match3/gui/Match3GameInfoWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "match3/flow/LevelManager.h"

void Match3GameInfoWindow::InitCtrl() { btnClose = Util::GetChildControl<eng::Button>(gameObject(), "Root/BG/btnClose"); }

void Match3GameInfoWindow::OnPreOpen() {
    if (LevelManager* lm = LevelManager::Instance()) lm->pauses.Pause(*lm, this);
}

void Match3GameInfoWindow::InitMsg() { Util::AddListener(btnClose, [this] { OnCloseClick(); }, false); }

void Match3GameInfoWindow::ClearMsg() { Util::RemoveListener(btnClose); }

void Match3GameInfoWindow::OnCloseClick() {
    SoundMgr::Instance().PlaySound("click");
    // Passes the same pointer as OnPreOpen(), so the pause lifted is this window's own.
    if (LevelManager* lm = LevelManager::Instance()) lm->pauses.Resume(*lm, this);
    CloseWindow();
}
