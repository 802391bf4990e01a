/*
 * Shows a notice whose two buttons share one handler. The opener stores the caller's action on the
 * shared window before opening it, and the handler consumes it.
 */
#include "minigames/eggshot/FarmEggShotTipWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

void FarmEggShotTipWindow::ShowWindow(std::function<void()> action) {
    FarmEggShotTipWindow* window = Instance();
    if (!window) return;
    window->action = std::move(action);
    WindowMgr::Instance().OpenWindow("FarmEggShotTipWindow");
}

void FarmEggShotTipWindow::InitCtrl() {
    btnClose = Util::GetChildControl<eng::Button>(gameObject(), "Root/BG/btnClose");
    btnOK = Util::GetChildControl<eng::Button>(gameObject(), "Root/BG/btnOK");
}

void FarmEggShotTipWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { OnClick(); }, true);
    Util::AddListener(btnOK, [this] { OnClick(); }, true);
}

void FarmEggShotTipWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnOK);
}

void FarmEggShotTipWindow::OnClick() {
    SoundMgr::Instance().PlaySound("click");
    // The action leaves the field before it runs, so a second click finds nothing to run. The
    // explicit null is needed because a moved-from std::function has an unspecified value.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run) run();
    CloseWindow();
}
