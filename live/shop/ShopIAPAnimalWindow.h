#pragma once
#include "framework/refdata/IAPRewardType.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class AmazingAnimalInfo;
struct IAPData;

// The popup of one animal skin with its preview, opened from its push bubble.
class ShopIAPAnimalWindow : public BaseWindowWrapper<ShopIAPAnimalWindow> {
public:
    static void OpenWindow(IAPRewardType type);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // The 2D stand-in of the collection book's 3D show panel.
    eng::Image* showPanel = nullptr;
    eng::Button* btnClose = nullptr;
    IAPRewardType rewardType = IAPRewardType::Null;
    AmazingAnimalInfo* animalInfo = nullptr;
    const IAPData* iapData = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtBtn = nullptr;
    eng::Button* btnBuy = nullptr;
    eng::GameObject* useAD = nullptr;

private:
    void OnBuyClick();
    void OnPurchased(bool success);
    void AfterReveal();
};
