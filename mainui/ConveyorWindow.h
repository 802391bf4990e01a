#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class FactorySkinInfo;

// The conveyor skin offer: the current and the offered belt side by side, the offer's time
// left, and the skin for a rewarded video. It closes when the offer runs out or ends.
class ConveyorWindow : public BaseWindowWrapper<ConveyorWindow> {
public:
    static void OpenWindow(FactorySkinInfo* skinInfo, bool showInterAD);
    static void OpenWindow(int skinID, bool showInterAD);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void RefreshTime();
    void OnReplaceClick();

    eng::Button* btnClose = nullptr;
    eng::Image* imgCurIcon = nullptr;
    eng::Image* imgNextIcon = nullptr;
    eng::Button* btnReplace = nullptr;
    eng::Text* txtTime = nullptr;
    FactorySkinInfo* skinInfo = nullptr;
    float curRefreshTime = 0;
    float maxRefreshTime = 1;
};
