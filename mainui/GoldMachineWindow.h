#pragma once
#include <functional>

#include "economy/scene/ProductView.h"
#include "framework/window/BaseWindowWrapper.h"
#include "framework/window/WindowQueue.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class ADIconProxy;

// The gold machine offer over a floor: free the first time (no way out), afterwards for a
// rewarded video. The caller's continuation hears true when the machine is to start and
// false when declined; an offer that comes while one is shown waits for it to close.
class GoldMachineWindow : public BaseWindowWrapper<GoldMachineWindow> {
public:
    static void OpenWindow(ProductViewType type, std::function<void(bool)> action);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnCloseClick();
    void OnADClick();

    eng::Text* txtDesc = nullptr;
    eng::Button* btnClose = nullptr;
    eng::Button* btnAD = nullptr;
    eng::Image* imgAD = nullptr;
    ADIconProxy* adIconProxy = nullptr;
    eng::Text* txtTime = nullptr;
    std::function<void(bool)> action;
    WindowQueue pending;

private:
    void Finish(bool use);
};
