#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class FarmBookPanel;
class FarmBookShowPanel;

// The farm's own layer over the 3D farm in the new farm mode: the worker list with the number
// of affordable worker purchases, the offered farm task, the entries of the golden-egg
// factory and of egg shot, and the collection book with its preview.
class FarmWindow : public BaseWindowWrapper<FarmWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshTask(bool hasTask);
    void RefreshFarmerTip();
    // The golden-egg factory's entry: shown once it is unlocked, its hint until it was started,
    // its dot while coins wait.
    void RefreshGoldEgg();
    void RefreshGoldEggTip();
    // Egg shot's entry: shown once it is unlocked, its hint until the ladder was opened, its
    // dot while a fight can be paid.
    void RefreshEggShotBtn();
    void RefreshEggShotTip();
    void Update() override;
    // The collection book's preview on one variant.
    void ShowAnimal(AnimalType type, int animalID);

    FarmBookPanel* bookPanel = nullptr;
    FarmBookShowPanel* showPanel = nullptr;
    eng::Button* btnFarmer = nullptr;
    eng::GameObject* farmerTip = nullptr;
    eng::Text* txtFarmerTip = nullptr;
    eng::Button* btnTip = nullptr;
    eng::GameObject* btnGoldenEgg = nullptr;
    eng::GameObject* goldenEggHint = nullptr;
    eng::GameObject* goldenEggTip = nullptr;
    eng::GameObject* btnEggShoot = nullptr;
    eng::GameObject* eggShootHint = nullptr;
    eng::GameObject* eggShootTip = nullptr;
    float curTime = 0;
    float refreshTime = 1;

private:
    void OnTaskRefresh(const Payload& payload);
    void OnFarmerChange(const Payload&) { RefreshFarmerTip(); }
    void OnGoldEggCoinChange(const Payload&) { RefreshGoldEggTip(); }
    void OnDiamondChange(const Payload&) {
        RefreshFarmerTip();
        RefreshEggShotTip();
    }
    void OnGoldEggClick();
    void OnEggShotClick();
    static void ShowEggShotIntro();
};
