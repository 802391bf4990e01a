#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
}

// The rules of the egg match; open, the level is paused.
class Match3GameInfoWindow : public BaseWindowWrapper<Match3GameInfoWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnCloseClick();

    eng::Button* btnClose = nullptr;
};
