#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
}

// The short rating prompt shown once early in the game; both buttons only close it.
class RateWindow : public BaseWindowWrapper<RateWindow> {
public:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Button* btnYes = nullptr;
    eng::Button* btnNo = nullptr;
};
