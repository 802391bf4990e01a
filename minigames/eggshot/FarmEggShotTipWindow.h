#pragma once
#include <functional>

#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
}

// Egg shot's intro: either button runs the stored action once and closes.
class FarmEggShotTipWindow : public BaseWindowWrapper<FarmEggShotTipWindow> {
public:
    static void ShowWindow(std::function<void()> action);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    std::function<void()> action;
    eng::Button* btnClose = nullptr;
    eng::Button* btnOK = nullptr;

private:
    void OnClick();
};
