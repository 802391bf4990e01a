/*
 * Looks up the two buttons of the prompt and gives both the same listener, which plays a click and
 * closes the window, so the answer is neither stored nor sent.
 */
#include "mainui/RateWindow.h"

#include "engine/ui/Button.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowControls.h"

void RateWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnYes = c.Get<eng::Button>("Root/BG/btnYes");
    btnNo = c.Get<eng::Button>("Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    for (eng::Button* button : {btnYes, btnNo}) {
        Util::AddListener(button, [this] {
            SoundMgr::Instance().PlaySound("click");
            CloseWindow();
        }, true);
    }
}

void RateWindow::ClearMsg() {
    Util::RemoveListener(btnYes);
    Util::RemoveListener(btnNo);
}
