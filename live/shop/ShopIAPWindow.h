/*
 * Declares the offer popup, whose static OpenWindow selects an offer and whose overrides draw it,
 * keep its time text current and attach or remove the button handlers.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/refdata/IAPRewardType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "live/shop/RewardCell.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class ShopPackageInfo;
struct IAPData;

// The popup of a special or milestone offer package, opened from its push bubble.
class ShopIAPWindow : public BaseWindowWrapper<ShopIAPWindow> {
public:
    static void OpenWindow(IAPRewardType type);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    eng::Button* btnClose = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::GameObject* diamondTr = nullptr;
    eng::Text* txtDiamond = nullptr;
    eng::GameObject* rewardListTr = nullptr;
    eng::GameObject* rewardViewTemplate = nullptr;
    // Grows to the largest number of rewards shown so far; unused cells stay in the list, hidden,
    // for the next package.
    std::vector<ShopIAPRewardView> rewardViews;
    eng::Button* btnBuy = nullptr;
    eng::Text* txtBtn = nullptr;
    eng::GameObject* useAD = nullptr;
    eng::Text* txtTime = nullptr;
    // The exact offer asked for, while iapData may belong to the first offer of its family.
    IAPRewardType rewardType = IAPRewardType::Null;
    const IAPData* iapData = nullptr;
    ShopPackageInfo* shopPackage = nullptr;
    float curTime = 0;
    // Compared with the summed frame times in curTime to space out the redraws of the time text.
    float refreshTime = 1;

private:
    void Refresh();
    void RefreshTime();
    void OnBuyClick();
};
