#pragma once
#include <map>

#include "framework/refdata/IAPRewardType.h"
#include "framework/refdata/AnimalType.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class AmazingAnimalInfo;
class IAPAnimalPanel;
struct IAPData;

// One animal skin in the shop: its preview, buy button and, once owned, its move button.
class IAPAnimalView {
public:
    IAPAnimalView(IAPAnimalPanel* panel, eng::GameObject* cell, IAPRewardType type);

    void Refresh();
    void OnBuyClick();
    void OnReplaceClick();
    void Callback(bool success);
    // The placement: the shop gives way to the floor choice.
    void SuccessAD();

    IAPAnimalPanel* animalPanel = nullptr;
    eng::GameObject* go = nullptr;
    IAPRewardType rewardType;
    AmazingAnimalInfo* animalInfo = nullptr;
    eng::GameObject* animalParent = nullptr;
    eng::Button* btnBuy = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtPrice = nullptr;
    eng::GameObject* useAD = nullptr;
    eng::GameObject* replaceTr = nullptr;
    eng::Button* btnReplace = nullptr;
    eng::GameObject* imgAD = nullptr;
    const IAPData* iapData = nullptr;
    // The 2D stand-ins of the three 3D previews.
    std::map<AnimalType, eng::Image*> uiObjDic;
};
