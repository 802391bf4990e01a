#pragma once
#include <cstdint>

#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The offline-earnings pop-up: shows the reward of OfflineWindowModel and pays it once,
// twice after a rewarded video or three times for diamonds.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    // Computes the reward and opens the window; nothing opens when the reward is not positive.
    static void OpenWindow(int64_t _offlineTime);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Button* btnClose = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Button* btnAD = nullptr;
    eng::Image* imgAD = nullptr;
    eng::Button* btnDiamond = nullptr;
    eng::Text* txtCost = nullptr;

private:
    // The labels show the model's reward and price.
    void Refresh();
    void OnCloseClick();
    void OnADClick();
    void OnDiamondClick();
};
