/*
 * Connects the pop-up's controls to OfflineWindowModel, which owns the reward, the price and the
 * payment. The model prepares its texts before asking for the window, and the window copies them
 * into its labels just before it shows. Clicks go back to the model, which pays and closes the
 * window; the view itself only adds sound, tracking and the tip for missing diamonds.
 */
#include "economy/OfflineWindow.h"

#include "economy/OfflineWindowModel.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "platform/ads/GameTip.h"
#include "platform/ads/TavoAdMgr.h"

void OfflineWindow::OpenWindow(int64_t _offlineTime) {
    OfflineWindowModel::Instance().OpenWindow(_offlineTime);
    // Opening an open window changes nothing, so its labels follow the new reward here.
    if (!WindowMgr::Instance().IsOpen("OfflineWindow")) return;
    // OnPreOpen does not run for a window that is already open, so the labels are refreshed
    // directly.
    if (OfflineWindow* window = Instance()) window->Refresh();
}

void OfflineWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    txtCount = Util::GetChildControl<eng::Text>(root, "Root/BG/missionsBg/txtCount");
    btnAD = Util::GetChildControl<eng::Button>(root, "Root/BG/btnAD");
    imgAD = Util::GetChildControl<eng::Image>(root, "Root/BG/btnAD/layout/icon");
    btnDiamond = Util::GetChildControl<eng::Button>(root, "Root/BG/btnDiamond");
    txtCost = Util::GetChildControl<eng::Text>(root, "Root/BG/btnDiamond/txtCount");
}

void OfflineWindow::OnPreOpen() { Refresh(); }

void OfflineWindow::Refresh() {
    const OfflineWindowModel& model = OfflineWindowModel::Instance();
    // A label missing from the prefab is skipped.
    if (txtCount) txtCount->SetText(model.txtCount);
    if (txtCost) txtCost->SetText(model.txtCost);
}

void OfflineWindow::OnOpen() { TavoAdMgr::Instance().TrackEvent("ad_Offline_BtnDisplay"); }

void OfflineWindow::InitMsg() {
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
    Util::AddListener(btnAD, [this] { OnADClick(); }, true);
    Util::AddListener(btnDiamond, [this] { OnDiamondClick(); }, true);
}

// Takes off what InitMsg attached; those callbacks capture this, so they must not outlive the
// window.
void OfflineWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnAD);
    Util::RemoveListener(btnDiamond);
}

void OfflineWindow::OnCloseClick() {
    SoundMgr::Instance().PlaySound("click");
    OfflineWindowModel::Instance().OnCloseClick();
}

void OfflineWindow::OnADClick() {
    // The callback captures nothing and goes to the model, so it does not depend on this window
    // still existing when the video ends.
    TavoAdMgr::Instance().ShowRewardAD(ADType::Offline, [] { OfflineWindowModel::Instance().OnADSuccess(); });
}

void OfflineWindow::OnDiamondClick() {
    // On true the model has already charged, paid and closed the window.
    if (OfflineWindowModel::Instance().OnDiamondClick()) return;
    if (auto* tip = eng::Runtime::Current().Get<GameTip>()) tip->ShowTipWithWindow(windowName(), "Not much diamonds");
    eng::Log::Info("Tip:Not much diamonds (" + windowName() + ")");
}
