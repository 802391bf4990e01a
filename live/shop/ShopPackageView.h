/*
 * Declares the base view for a package offer, with virtual steps that a derived panel can replace.
 * The controls are found in Init and stay null when the prefab lacks them, and packageInfo is
 * borrowed from the shop model.
 */
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "framework/bus/BroadcastCallBack.h"
#include "live/shop/RewardCell.h"

namespace eng {
class Button;
class RectTransform;
class Text;
}  // namespace eng
class ShopPackageInfo;
struct IAPData;

// A package offer in the shop: price, rewards, time left and the buy button.
class ShopPackageView : public eng::Component {
public:
    ~ShopPackageView() override;

    virtual void Init();
    virtual void OnPreOpen() {}
    virtual void InitMsg();
    virtual void ClearMsg();
    // Override this to react to a reset; the bus itself is bound to OnResetTime.
    virtual void ResetShopPackageTime(const Payload&) { Refresh(); }
    virtual void OnBuyClick();
    // Gets the purchase result; the base does nothing with it.
    virtual void Callback(bool) {}
    virtual void SetData(ShopPackageInfo* package);
    virtual void ClearData();
    virtual void Refresh();
    virtual void RefreshTime();

    eng::RectTransform* rectTr = nullptr;
    eng::Button* btnBuy = nullptr;
    eng::Text* txtPrice = nullptr;
    eng::GameObject* useAD = nullptr;
    eng::GameObject* timeTr = nullptr;
    eng::Text* txtTime = nullptr;
    ShopPackageInfo* packageInfo = nullptr;
    float curTime = 0;
    // Seconds between two countdown updates.
    float refreshTime = 1;
    const IAPData* iapData = nullptr;
    std::vector<IAPPackageRewardView> viewList;

protected:
    void Update() override;

private:
    // A fixed target for registering and unregistering, which forwards to the virtual method.
    void OnResetTime(const Payload& payload) { ResetShopPackageTime(payload); }
    bool registered_ = false;
};
