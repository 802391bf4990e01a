#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace ParkourGame {

// The runner's result: a win page (collect, or ten times as much after a video) and a lose
// page (retry after a video, or leave). Opening it starts the cool-down.
class ParkourGameCompleteWindow : public BaseWindowWrapper<ParkourGameCompleteWindow> {
public:
    static void OpenWindow(double reward);

    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();
    void OnADClick();
    void OnCollectClick() { Collect(1); }
    void Collect(float mul);
    void OnRetryClick();
    void OnCloseClick();

    eng::GameObject* successTr = nullptr;
    eng::Text* txtCash = nullptr;
    eng::Button* btnAD = nullptr;
    eng::Text* txtADMul = nullptr;
    eng::Button* btnCollect = nullptr;
    eng::GameObject* failTr = nullptr;
    eng::Button* btnRetry = nullptr;
    eng::Button* btnClose = nullptr;
    double cashReward = 0;
    float adMul = 10;

private:
    void CloseGame();
};

}  // namespace ParkourGame

using ParkourGame::ParkourGameCompleteWindow;
