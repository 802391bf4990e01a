#pragma once
#include "economy/FlyRewardType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "framework/window/WindowQueue.h"
#include "platform/ads/ADType.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class ADIconProxy;

// The offer of the flying bonus: cash, a production boost or auto-collect for a rewarded
// video; the season track grants the last two here for free. An offer that comes while
// another is shown waits until that one closes.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
public:
    static void OpenWindow(FlyRewardType type, double reward, bool isFree);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    // The take handler of all three buttons.
    void OnTakeClick();

    FlyRewardType curRewardType = FlyRewardType::Coin;
    double reward = 0;
    bool isFree = false;
    ADType adType = ADType::FlyCoin;
    WindowQueue pending;

    eng::Text* txtTitle = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Button* btnClose = nullptr;
    eng::Button* btnCollect = nullptr;
    ADIconProxy* imgCollectAD = nullptr;
    eng::Button* btnBoost = nullptr;
    ADIconProxy* imgBoostAD = nullptr;
    eng::Text* txtBoostTime = nullptr;
    eng::Button* btnAutoCollect = nullptr;
    ADIconProxy* imgAutoAD = nullptr;
    eng::Text* txtAutoCollectTime = nullptr;

private:
    void Fill(FlyRewardType type, double amount, bool free);
    void Grant();
    void GrantInMergeEvent();
    void GrantInFactories();
};
