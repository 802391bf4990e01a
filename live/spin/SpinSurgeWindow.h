#pragma once
#include <vector>

#include "framework/refdata/RewardType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "live/spin/WheelSpin.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// One multiplier of the surge wheel.
class SurgeSpinView {
public:
    explicit SurgeSpinView(eng::GameObject* go);
    void SetData(float mul, float angle);

    eng::GameObject* go;
    eng::Text* txtMul = nullptr;
    float mul = 1;
    float angle = 0;
};

// The surge wheel after a coin prize: one more spin for a video pays the prize again times
// the multiplier it lands on. The label under the pointer follows the turning wheel.
class SpinSurgeWindow : public BaseWindowWrapper<SpinSurgeWindow> {
public:
    static void OpenWindow(RewardType rewardType, double reward);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;
    void Update() override;

    void OnSpinClick();
    void OnCloseClick();
    void StartSpin();
    // The multiplier under the pointer, from the wheel's present angle.
    void CheckCurMul();
    float WheelAngle() const { return wheel.Angle(); }
    bool spinning() const { return spinRegistered; }

    eng::Button* btnClose = nullptr;
    eng::Button* btnSpin = nullptr;
    eng::GameObject* spinParent = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Image* imgReward = nullptr;
    eng::Text* txtMul = nullptr;
    eng::GameObject* animShine = nullptr;
    std::vector<SurgeSpinView> viewList;
    bool canClose = true;
    float perAngle = 60;
    RewardType rewardType = RewardType::Coin;
    double reward = 0;
    int curIndex = 0;
    float shineTime = 2;

private:
    void OnSpinEnd(float mul);
    void ShowMul(int index);

    WheelSpin wheel;
    // The spin stays registered until the window closes: one surge per opening.
    bool spinRegistered = false;
};
