/*
 * Runs the bonus wheel that multiplies a coin prize. OpenWindow stores the prize, OnPreOpen lays
 * the multipliers around the wheel, and a click leads through a reward video to StartSpin. The
 * multiplier is drawn before the wheel moves, so the turn only shows a settled result, and
 * OnSpinEnd pays it. Two flags steer the input: spinRegistered blocks a second spin, while
 * canClose lets the player leave once the wheel has stopped.
 */
#include "live/spin/SpinSurgeWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowControls.h"
#include "live/spin/SpinMgr.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
std::string MulText(float mul) { return "x" + eng::culture::FormatFloat(mul); }
}  // namespace

SurgeSpinView::SurgeSpinView(eng::GameObject* object) : go(object) {
    txtMul = WindowControls(object).Get<eng::Text>("Text");
}

void SurgeSpinView::SetData(float value, float sliceAngle) {
    mul = value;
    angle = sliceAngle;
    go->transform().SetLocalEulerAngles({0, 0, angle});
    if (txtMul) txtMul->SetText(MulText(mul));
    go->SetActive(true);
}

void SpinSurgeWindow::OpenWindow(RewardType type, double value) {
    SpinSurgeWindow* window = Instance();
    if (!window) return;
    // The prize is stored and shown before the window opens; without an instance nothing happens.
    window->rewardType = type;
    window->reward = value;
    ToolMgr::SetSprite(window->imgReward, "coin_02", "UI");
    if (window->txtReward) window->txtReward->SetText(AcNumMgr::ACNum(value, false, 3));
    WindowMgr::Instance().OpenWindow("SpinSurgeWindow");
}

void SpinSurgeWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnClose = c.Get<eng::Button>("Root/BG/btnClose");
    btnSpin = c.Get<eng::Button>("Root/BG/layout/btnSpin");
    spinParent = WindowControls::Find(gameObject(), "Root/BG/spinBg");
    txtReward = c.Get<eng::Text>("Root/BG/layout/txtReward");
    imgReward = c.Get<eng::Image>("Root/BG/layout/txtReward/Image");
    txtMul = c.Get<eng::Text>("Root/BG/layout/txtMul");
    animShine = WindowControls::Find(gameObject(), "Root/BG/shine");
    wheel.Bind(spinParent);
    // The views hold pointers to the wheel's children, so they are rebuilt from scratch whenever
    // the controls are bound.
    viewList.clear();
    for (int i = 0; spinParent && i < spinParent->childCount(); ++i) viewList.emplace_back(spinParent->GetChild(i));
}

void SpinSurgeWindow::OnPreOpen() {
    spinRegistered = false;
    canClose = true;
    WindowControls::Show(animShine, false);
    const auto& muls = SpinMgr::Instance().surgeProbDic;
    // Six multipliers give 60 degrees each, and the guard keeps an empty table from dividing by
    // zero.
    perAngle = muls.empty() ? 360.0f : 360.0f / static_cast<float>(muls.size());
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (i < muls.size()) {
            // Slices are laid out at negative angles, so turning the wheel by the opposite angle
            // brings one to the pointer.
            viewList[i].SetData(muls[i].first, -perAngle * static_cast<float>(i));
        } else {
            viewList[i].go->SetActive(false);
        }
    }
    // No slice has index -1, so the check that follows sets the label even if the same slice is on
    // top as last time.
    curIndex = -1;
    CheckCurMul();
}

void SpinSurgeWindow::InitMsg() {
    Util::AddListener(btnSpin, [this] { OnSpinClick(); }, true);
    Util::AddListener(btnClose, [this] { OnCloseClick(); }, true);
}

void SpinSurgeWindow::ClearMsg() {
    Util::RemoveListener(btnSpin);
    Util::RemoveListener(btnClose);
}

void SpinSurgeWindow::OnClose() {
    wheel.Kill();
    spinRegistered = false;
}

void SpinSurgeWindow::Update() {
    WheelSpin::TurnShine(animShine);
}

void SpinSurgeWindow::CheckCurMul() {
    // Half a slice is added so that each slice is centred on its angle. With 60 degrees per slice,
    // an angle of 80 gives 110 / 60, index 1; an angle of 340 gives index 6, which wraps to 0 on a
    // wheel of six.
    int a = static_cast<int>((wheel.Angle() + perAngle / 2) / perAngle);
    if (a >= static_cast<int>(viewList.size())) a = 0;
    if (a != curIndex) ShowMul(a);
}

void SpinSurgeWindow::ShowMul(int index) {
    curIndex = index;
    if (txtMul && index >= 0 && index < static_cast<int>(viewList.size())) txtMul->SetText(MulText(viewList[index].mul));
}

void SpinSurgeWindow::OnSpinClick() {
    if (spinRegistered) return;
    SoundMgr::Instance().PlaySound("click");
    // The window may be gone when the video ends, so the callback holds a checked reference
    // instead of a bare this.
    eng::Ref<SpinSurgeWindow> self(this);
    TavoAdMgr::Instance().ShowRewardAD(ADType::SurgeSpin, [self] {
        if (self) self->StartSpin();
    });
}

void SpinSurgeWindow::StartSpin() {
    // Checked again because the click does not set the flag: a second click during the video
    // request could bring a second callback.
    if (spinRegistered) return;
    spinRegistered = true;
    canClose = false;
    float mul = SpinMgr::Instance().GetSurgeSpinMul();
    eng::Log::Info("surge mul " + eng::culture::FormatFloat(mul));
    float target = 0;
    for (const SurgeSpinView& view : viewList) {
        // Exact comparison of floats works here because the views took their multipliers from the
        // same table the draw uses.
        if (view.mul == mul) target = -view.angle;
    }
    eng::Ref<SpinSurgeWindow> self(this);
    wheel.SpinTo(
        target,
        [self, mul] {
            if (self) self->OnSpinEnd(mul);
        },
        [self] {
            if (self) self->CheckCurMul();
        });
}

void SpinSurgeWindow::OnSpinEnd(float mul) {
    SoundMgr::Instance().PlaySound("cost");
    CheckCurMul();
    // A prize of 1000 on a multiplier of 2.5 adds 2500 coins.
    CurrencyMgr::Instance().AddCoin(reward * mul);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, transform().position(), 20});
    canClose = true;
    WindowControls::Show(animShine, true);
    eng::Ref<SpinSurgeWindow> self(this);
    TimeDelayCtrl::Instance().AddDelay(shineTime, [self] {
        // Closing is allowed again during the shine, so the player may have left already; the
        // delayed close then does nothing.
        if (!self || !self->hasOpen) return;
        WindowControls::Show(self->animShine, false);
        self->CloseWindow();
    });
}

void SpinSurgeWindow::OnCloseClick() {
    if (spinRegistered && !canClose) return;
    SoundMgr::Instance().PlaySound("click");
    CloseWindow();
}
