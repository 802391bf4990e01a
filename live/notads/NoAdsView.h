#pragma once
#include <vector>

#include "framework/refdata/IAPRewardType.h"
#include "live/shop/RewardCell.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
struct IAPData;

// One no-ads offer of the shop: its text, price and, for no-ads-plus, its extra rewards.
class NoAdsView {
public:
    NoAdsView(IAPRewardType type, eng::GameObject* offer);

    void Refresh();
    void OnClick();

    IAPRewardType iapType;
    eng::GameObject* go = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Button* btnBuy = nullptr;
    const IAPData* iapData = nullptr;
    eng::GameObject* txtAnd = nullptr;
    eng::GameObject* rewardParent = nullptr;
    std::vector<IAPPackageRewardView> rewardList;
};
