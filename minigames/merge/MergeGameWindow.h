#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"
#include "minigames/merge/AnimalBtnView.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class FlyRewardProxy;
class TimeProgressPanel;

namespace MergeGame {

// The heads-up window of the merge event: merge coins, time left, the two buy buttons, the
// next-line shortcut, the level list, the close button, the flying bonus and the timer panel.
class MergeGameWindow : public BaseWindowWrapper<MergeGameWindow> {
public:
    static constexpr float maxShowFlyTime = 60;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void RefreshCoin();
    void RefreshBtn();
    void RefreshLimitTime();
    void RefreshNewFloorTip();
    bool CheckLastLockCanUnlock() const;
    void RefreshBottomPos();

    eng::Button* btnClose = nullptr;
    eng::Button* btnInfo = nullptr;
    eng::Button* btnNewFloor = nullptr;
    eng::Image* imgCoin = nullptr;
    eng::Text* txtCoin = nullptr;
    eng::Text* txtTime = nullptr;
    eng::RectTransform* rectBottom = nullptr;
    glm::vec2 bottomPos{0.0f};
    std::vector<std::unique_ptr<AnimalBtnView>> btnViewList;
    FlyRewardProxy* flyReward = nullptr;
    TimeProgressPanel* timePanel = nullptr;
    float curTime = 0, refreshTime = 1;
    float curShowFlyTime = 0;
    bool cameraClosest = false;

private:
    void OnCoinChange(const Payload&);
    void OnFloorChange(const Payload&);
    void OnButtonsChange(const Payload&);
    void OnShowFlyCoin(const Payload& payload);
    void OnShowGuide(const Payload& payload);
    void OnBannerShow(const Payload&);
};

}  // namespace MergeGame
