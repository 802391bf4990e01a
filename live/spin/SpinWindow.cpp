/*
 * Runs the lucky wheel from click to prize. A click spends a free spin or shows a reward video,
 * and both ways meet in StartSpin, which draws the slice first and then turns the wheel to it.
 * OnSpinEnd looks the slice up again by its table index and pays it, and DelayShine holds the
 * window for a moment before a coin prize goes on to the surge wheel. Slices belong to SpinMgr;
 * the views only point to them.
 */
#include "live/spin/SpinWindow.h"

#include "economy/CurrencyType.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefSpin.h"
#include "framework/sound/SoundMgr.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "framework/views/RewardBtnProxy.h"
#include "framework/views/RewardCountProxy.h"
#include "framework/window/WindowControls.h"
#include "live/spin/SpinMgr.h"
#include "live/spin/SpinSurgeWindow.h"
#include "platform/ads/TavoAdMgr.h"

void SpinWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnClose = c.Get<eng::Button>("Root/BG/btnClose");
    btnSpin = c.Get<eng::Button>("Root/BG/layout/btnHire");
    imgADIcon = c.Get<eng::Image>("Root/BG/layout/btnHire/layout/icon");
    spinParent = WindowControls::Find(gameObject(), "Root/BG/spinBg");
    animShine = WindowControls::Find(gameObject(), "Root/BG/shine");
    if (btnSpin) {
        rewarBtn = btnSpin->gameObject()->GetOrAddComponent<RewardBtnProxy>();
        // The button, its icon and the reward counter all get the same ad type, so they describe
        // the same video.
        rewarBtn->adType = ADType::Spin;
        if (imgADIcon) rewarBtn->imgADIcon = imgADIcon->gameObject();
    }
    if (imgADIcon) imgADIcon->gameObject()->GetOrAddComponent<ADIconProxy>()->adType = ADType::Spin;
    if (eng::GameObject* count = WindowControls::Find(gameObject(), "Root/BG/layout/txtRewardCount")) {
        RewardCount = count->GetOrAddComponent<RewardCountProxy>();
        RewardCount->adType = ADType::Spin;
    }
    wheel.Bind(spinParent);
    viewList.clear();
    for (int i = 0; spinParent && i < spinParent->childCount(); ++i) viewList.emplace_back(spinParent->GetChild(i));
}

void SpinWindow::OnPreOpen() {
    spinningNow = false;
    canClose = true;
    WindowControls::Show(animShine, false);
    auto& infos = SpinMgr::Instance().infoList;
    // Eight slices give 45 degrees each, placed at 0, -45, -90 and so on. Children beyond the
    // slice count are hidden.
    float per = infos.empty() ? 0 : 360.0f / static_cast<float>(infos.size());
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (i < infos.size()) {
            viewList[i].SetData(infos[i].get(), -per * static_cast<float>(i));
        } else {
            viewList[i].go->SetActive(false);
        }
    }
    RefreshClose();
}

void SpinWindow::OnOpen() {
    TavoAdMgr::Instance().TrackEvent("ad_Spin_Reward_BtnDisplay");
    RefreshADIcon();
    if (RewardCount) RewardCount->Refresh();
    if (rewarBtn) rewarBtn->Refresh();
}

void SpinWindow::InitMsg() {
    Util::AddListener(btnSpin, [this] { OnSpinClick(); }, true);
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
}

void SpinWindow::ClearMsg() {
    Util::RemoveListener(btnSpin);
    Util::RemoveListener(btnClose);
}

void SpinWindow::Update() {
    WheelSpin::TurnShine(animShine);
}

// The close button stays hidden while free spins are left and returns with the last one spent.
void SpinWindow::RefreshClose() { WindowControls::Show(btnClose, SpinMgr::Instance().FreeCount() <= 0); }

void SpinWindow::RefreshADIcon() {
    // With the Plus purchase the icon is left untouched here.
    if (!imgADIcon || TavoAdMgr::Instance().removeADType == RemoveADType::Plus) return;
    WindowControls::Show(imgADIcon, SpinMgr::Instance().FreeCount() <= 0);
    if (auto* icon = imgADIcon->gameObject()->GetComponent<ADIconProxy>(); icon && SpinMgr::Instance().FreeCount() <= 0) {
        icon->Check();
    }
}

void SpinWindow::OnSpinClick() {
    if (spinningNow) return;
    SoundMgr::Instance().PlaySound("click");
    SpinMgr& spin = SpinMgr::Instance();
    // Without a free spin the wheel turns only from the video's callback, which checks that the
    // window still exists.
    if (spin.FreeCount() <= 0) {
        eng::Ref<SpinWindow> self(this);
        TavoAdMgr::Instance().ShowRewardAD(ADType::Spin, [self] {
            if (self) self->StartSpin();
        });
        return;
    }
    // The free spin is spent and saved before the turn starts, and the counter, close button and
    // icon are refreshed from the new count.
    spin.SetFreeCount(spin.FreeCount() - 1);
    if (RewardCount) RewardCount->Refresh();
    RefreshClose();
    RefreshADIcon();
    StartSpin();
    if (rewarBtn) rewarBtn->Refresh();
}

void SpinWindow::StartSpin() {
    // Guards the video path too, where the callback can arrive after another spin has begun.
    if (spinningNow) return;
    canClose = false;
    spinningNow = true;
    int index = SpinMgr::Instance().GetSpinIndex();
    eng::Log::Info("spin index " + std::to_string(index));
    float target = 0;
    for (const SpinView& view : viewList) {
        // Index comes from the table and need not match the position on the wheel, so the view is
        // searched for. A slice placed at -90 needs the wheel at 90, hence the sign. Views that
        // were never filled have no info and are skipped.
        if (view.spinInfo && view.spinInfo->refSpin->Index == index) target = -view.angle;
    }
    eng::Ref<SpinWindow> self(this);
    wheel.SpinTo(target, [self, index] {
        if (self) self->OnSpinEnd(index);
    });
}

void SpinWindow::OnSpinEnd(int index) {
    SoundMgr::Instance().PlaySound("cost");
    SpinInfo* info = SpinMgr::Instance().GetSpinInfo(index);
    // An empty slice list draws index 0 and finds nothing here; both flags are released so that
    // the window stays usable.
    if (!info) {
        spinningNow = false;
        canClose = true;
        return;
    }
    info->GetReward();
    double prize = info->GetRewardValue();
    if (info->rewardType == RewardType::Coin) {
        // Coins fly as a fixed 20 whatever the prize, while diamonds fly one for each won.
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, transform().position(), 20});
    } else if (info->rewardType == RewardType::Diamond) {
        Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, transform().position(), static_cast<int>(prize)});
    }
    DelayShine(info->rewardType, prize);
}

void SpinWindow::DelayShine(RewardType type, double prize) {
    WindowControls::Show(animShine, true);
    eng::Ref<SpinWindow> self(this);
    // Both flags stay set during the shine, so for these two seconds the player can neither spin
    // again nor close the window.
    TimeDelayCtrl::Instance().AddDelay(shineTime, [self, type, prize] {
        if (!self) return;
        WindowControls::Show(self->animShine, false);
        if (type == RewardType::Coin) {
            self->CloseWindow();
            // The prize has already been paid by now, so what the surge wheel gives comes on top
            // of it.
            SpinSurgeWindow::OpenWindow(RewardType::Coin, prize);
        }
        self->spinningNow = false;
        self->canClose = true;
    });
}

void SpinWindow::OnCloseClick() {
    if (spinningNow && !canClose) return;
    SoundMgr::Instance().PlaySound("click");
    CloseWindow();
}
