#pragma once
#include "engine/routine/Routine.h"
#include "framework/refdata/TipGiftType.h"
#include "framework/window/TipInfoWindow.h"
#include "live/tip/TipGiftInfo.h"

// "RANDOM GIFT": take a small reward, or ten times as much (five for research coins) for a
// rewarded video. The OK button comes up two seconds after opening.
class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
public:
    static constexpr float okDelay = 2.0f;

    static void OpenWindow(TipInfo* tip);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnCloseClick() override;
    void OnOKClick() override;
    void Refresh() override;
    float GetMul() const { return giftType == TipGiftType::ResearchCoin ? 5.f : adMul; }
    void CollectReward(float mul);

    TipGiftInfo* tipGiftInfo = nullptr;
    TipGiftType giftType = TipGiftType::None;
    eng::Image* imgRewardIcon = nullptr;
    eng::Image* imgCountIcon = nullptr;
    eng::Image* imgCollectIcon = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtRewardCount = nullptr;
    int factoryID = 0;
    double reward = 0;
    float adMul = 10;
    eng::Button* btnAD = nullptr;
    eng::Text* txtAdMul = nullptr;
    eng::Text* txtADReward = nullptr;
    eng::RoutineHandle coDelay;

private:
    void OnADClick();
};
