#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace ParkourGame {

// The runner's heads-up window: a close button and the start hint that the first tap hides.
class ParkourGameWindow : public BaseWindowWrapper<ParkourGameWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;
    void OnCloseClick();

    eng::Button* btnClose = nullptr;
    eng::GameObject* txtTap = nullptr;

private:
    void OnRetry(const Payload&);
};

}  // namespace ParkourGame

using ParkourGame::ParkourGameWindow;
