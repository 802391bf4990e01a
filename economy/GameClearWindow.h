#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
}  // namespace eng

// Shown once every factory is complete and the worlds start over; its one button closes it.
class GameClearWindow : public BaseWindowWrapper<GameClearWindow> {
public:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Button* btnClose = nullptr;

private:
    void OnCloseClick();
};
