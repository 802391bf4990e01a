#pragma once
#include <memory>
#include <vector>

#include "farm/scene/FarmAnimalModelView.h"
#include "framework/refdata/AnimalType.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class FarmAnimalInfo;
class FarmCharAIProxy;
class FarmView;

// One pen of the farm scene: its animals by the pen's levels, its panel (buy or upgrade, the
// rewarded-video unlock, and in the old farm mode the collect bar and the build timer), and
// the products its animals make ready for the workers.
class FarmAnimalView {
public:
    static constexpr float maxReadyCollectTime = 15;

    FarmAnimalView(FarmView* view, AnimalType type, eng::GameObject* pen);

    void SetUI(eng::GameObject* panel);
    void SetData(FarmAnimalInfo* info);
    void Refresh();
    void RefreshAnimal();
    void RefreshProgress();
    void m_Update();
    void ReadyCollect();
    bool CanUse() const;
    void Use(FarmCharAIProxy* proxy, bool use);
    FarmAnimalModelView* GetCanUseAnimal();
    void CollectEffect();

    void OnCollectClick();
    void OnUpgradeClick();
    void OnADClick();
    void OnSkipBuildingClick();
    void SuccessAD();

    FarmView* farmView;
    AnimalType type;
    eng::GameObject* animalParent;
    eng::GameObject* ui = nullptr;
    eng::GameObject* getMoneyUI = nullptr;
    eng::Image* imgFill = nullptr;
    eng::Text* txtCash = nullptr;
    eng::Animator* animMoney = nullptr;
    eng::Button* btnCollect = nullptr;
    eng::GameObject* unlockUI = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::Button* btnAD = nullptr;
    eng::Text* txtCost = nullptr;
    eng::GameObject* imgIconBuild = nullptr;
    eng::GameObject* imgIconUpgrade = nullptr;
    eng::GameObject* buildingUI = nullptr;
    eng::Button* btnSkipBuilding = nullptr;
    eng::Text* txtBuildingTime = nullptr;
    eng::Image* imgBuildingFill = nullptr;
    std::vector<std::unique_ptr<FarmAnimalModelView>> animalList;
    FarmAnimalInfo* animalInfo = nullptr;
    float curTime = 0;
    float refreshTime = 1;
    float collectProgress = 0;
    bool canUse = true;
    FarmCharAIProxy* aiProxy = nullptr;
    bool canCollect = false;
    float curReadyCollectTime = maxReadyCollectTime;
};
