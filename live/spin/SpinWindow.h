#pragma once
#include <vector>

#include "framework/refdata/RewardType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "live/spin/SpinView.h"
#include "live/spin/WheelSpin.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng
class RewardCountProxy;
class RewardBtnProxy;

// The lucky wheel: its slices around the wheel, a spin to the drawn slice (free while free
// spins last, else for a video), the prize, and for coins the hand-over to the surge wheel.
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void OnSpinClick();
    void OnCloseClick();
    void StartSpin();
    bool spinning() const { return spinningNow; }
    float WheelAngle() const { return wheel.Angle(); }

    eng::Button* btnClose = nullptr;
    eng::Button* btnSpin = nullptr;
    RewardBtnProxy* rewarBtn = nullptr;
    eng::Image* imgADIcon = nullptr;
    RewardCountProxy* RewardCount = nullptr;
    eng::GameObject* spinParent = nullptr;
    eng::GameObject* animShine = nullptr;
    std::vector<SpinView> viewList;
    bool canClose = true;
    float shineTime = 2;

private:
    void RefreshClose();
    void RefreshADIcon();
    void OnSpinEnd(int index);
    void DelayShine(RewardType type, double prize);

    WheelSpin wheel;
    bool spinningNow = false;
};
