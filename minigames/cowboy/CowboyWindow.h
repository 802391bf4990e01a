/*
 * Declares the event window, which holds plain pointers to controls found in InitCtrl; any of them
 * may stay null when its node is missing, so the methods check before use.
 */
#pragma once
#include <glm/vec2.hpp>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class CowboyPanel;

// The heads-up window of the cowboy event: cow coins, time left, close and info, and the board.
class CowboyWindow : public BaseWindowWrapper<CowboyWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    eng::Button* btnClose = nullptr;
    eng::Button* btnInfo = nullptr;
    eng::Image* imgCoin = nullptr;
    eng::Text* txtCoin = nullptr;
    eng::Text* txtTime = nullptr;
    CowboyPanel* cowboyPanel = nullptr;
    eng::RectTransform* panelRect = nullptr;
    // Board position without a banner, the base to which the banner height is added.
    glm::vec2 cowboyPanelPos{0.0f};
    // Seconds since the last time-text refresh, and the interval between refreshes.
    float curTime = 0, refreshTime = 1;

private:
    void RefreshCoin();
    void RefreshTime();
    void RefreshPanelPos();
    void OnCoinChange(const Payload&);
    void OnShowFlyCoin(const Payload& payload);
    void OnBannerShow(const Payload&);
    void OnCloseClick();
    void OnInfoClick();
};
