#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The fight's result: the win page pays the reward once or ten-fold after a video; the
// lose page only closes. Closing clears the fight and returns to the map.
class FarmEggShotGameOverWindow : public BaseWindowWrapper<FarmEggShotGameOverWindow> {
public:
    static void OpenWindow(bool success);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    double reward = 0;
    bool isSuccess = false;
    eng::GameObject* successTr = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Button* btnCollect = nullptr;
    eng::Button* btnCollectAD = nullptr;
    eng::GameObject* failTr = nullptr;
    eng::Button* btnClose = nullptr;

private:
    void Collect(int mul);
    void Close(bool wait);
};
