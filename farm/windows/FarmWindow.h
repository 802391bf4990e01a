#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The farm's own layer over the 3D farm in the new farm mode: the worker list with the number
// of affordable worker purchases, and the offered farm task.
class FarmWindow : public BaseWindowWrapper<FarmWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshTask(bool hasTask);
    void RefreshFarmerTip();

    eng::Button* btnFarmer = nullptr;
    eng::GameObject* farmerTip = nullptr;
    eng::Text* txtFarmerTip = nullptr;
    eng::Button* btnTip = nullptr;
    eng::GameObject* btnGoldenEgg = nullptr;
    eng::GameObject* btnEggShoot = nullptr;

private:
    void OnTaskRefresh(const Payload& payload);
    void OnFarmerChange(const Payload&) { RefreshFarmerTip(); }
};
