#pragma once
#include <functional>

#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class FloorInfo;

// A floor's prestige for a rewarded video: back to level 1, one stage up, more profit.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
public:
    static void OpenWindow(FloorInfo* info, std::function<void()> action);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnResetClick();

    eng::Text* txtCurStage = nullptr;
    eng::Text* txtNextStage = nullptr;
    eng::Text* txtProfit = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Button* btnClose = nullptr;
    eng::Button* btnReset = nullptr;
    eng::Image* imgAD = nullptr;
    FloorInfo* floorInfo = nullptr;
    std::function<void()> action;
};
