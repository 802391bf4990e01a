/*
 * Shows the farm task's diamond reward and pays it out when the player collects. OpenWindow parks
 * the caller's callback in a static, because the window is opened by name alone, and OnPreOpen
 * copies it into the instance. The buttons all end in Collect, with a multiplier of 1 directly or
 * 5 from the rewarded ad's callback.
 */
#include "farm/windows/FarmRewardWindow.h"

#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/FarmMgr.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "platform/ads/TavoAdMgr.h"

void FarmRewardWindow::OpenWindow(std::function<void()> end) {
    pendingAction = std::move(end);
    WindowMgr::Instance().OpenWindow("FarmRewardWindow");
}

void FarmRewardWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    txtCount = Util::GetChildControl<eng::Text>(root, "Root/BG/missionsBg/txtCount");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    btnDiamond = Util::GetChildControl<eng::Button>(root, "Root/BG/btnDiamond");
    btnAD = Util::GetChildControl<eng::Button>(root, "Root/BG/btnAD");
}

void FarmRewardWindow::OnPreOpen() {
    action = pendingAction;
    SceneWidgets::SetPlain(txtCount, std::to_string(FarmMgr::taskReward));
}

void FarmRewardWindow::InitMsg() {
    Util::AddListener(btnDiamond, [this] { Collect(1); }, true);
    // Closing collects the plain reward too, so leaving this way does not forfeit it.
    Util::AddListener(btnClose, [this] { Collect(1); }, true);
    Util::AddListener(btnAD, [this] {
        TavoAdMgr::Instance().ShowRewardAD(ADType::FarmTaskReward, [this] { Collect(5); });
    }, true);
}

void FarmRewardWindow::ClearMsg() {
    Util::RemoveListener(btnDiamond);
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnAD);
}

void FarmRewardWindow::Collect(int multiplier) {
    SoundMgr::Instance().PlaySound("cost");
    // With a taskReward of 20, a plain collect adds 20 diamonds and the ad adds 100.
    int n = FarmMgr::taskReward * multiplier;
    CurrencyMgr::Instance().AddDiamond(n);
    // The callback is moved aside and the member emptied before the call, so a second Collect in
    // the same opening finds nothing to run.
    std::function<void()> end = action;
    action = {};
    if (end) end();
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, transform().position(), n});
    CloseWindow();
}
