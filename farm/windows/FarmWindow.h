#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The farm's own layer over the 3D farm in the new farm mode: the worker list with the number
// of affordable worker purchases, the offered farm task and the golden-egg factory's entry.
class FarmWindow : public BaseWindowWrapper<FarmWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshTask(bool hasTask);
    void RefreshFarmerTip();
    // The golden-egg factory's entry: shown once it is unlocked, its hint until it was started,
    // its dot while coins wait.
    void RefreshGoldEgg();
    void RefreshGoldEggTip();
    void Update() override;

    eng::Button* btnFarmer = nullptr;
    eng::GameObject* farmerTip = nullptr;
    eng::Text* txtFarmerTip = nullptr;
    eng::Button* btnTip = nullptr;
    eng::GameObject* btnGoldenEgg = nullptr;
    eng::GameObject* goldenEggHint = nullptr;
    eng::GameObject* goldenEggTip = nullptr;
    eng::GameObject* btnEggShoot = nullptr;
    float curTime = 0;
    float refreshTime = 1;

private:
    void OnTaskRefresh(const Payload& payload);
    void OnFarmerChange(const Payload&) { RefreshFarmerTip(); }
    void OnGoldEggCoinChange(const Payload&) { RefreshGoldEggTip(); }
    void OnGoldEggClick();
};
