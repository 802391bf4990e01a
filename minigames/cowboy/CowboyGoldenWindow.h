#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The golden cow caught: ten times two to the highest level less one in cow coins, or three
// times that after a rewarded video.
class CowboyGoldenWindow : public BaseWindowWrapper<CowboyGoldenWindow> {
public:
    static constexpr int rewardMul = 3;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Collect(int mul);

    eng::Text* txtTitle = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Text* txtMul = nullptr;
    eng::Button* btnAD = nullptr;
    eng::Button* btnClose = nullptr;
    double reward = 0;
};
