#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

// Blocks play while the device is offline: one full-screen button; a tap while offline
// shows the explanation panel, a tap once online closes the window.
class ConnectionTipWindow : public BaseWindowWrapper<ConnectionTipWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnTipClick();
    void OnCloseTipClick();

    eng::Button* btnTip = nullptr;
    eng::GameObject* tip = nullptr;
    eng::Button* btnCloseTip = nullptr;
};
