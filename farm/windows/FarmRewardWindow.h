#pragma once
#include <functional>

#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The farm task's reward: its diamonds, or five times as many after a rewarded video.
class FarmRewardWindow : public BaseWindowWrapper<FarmRewardWindow> {
public:
    static void OpenWindow(std::function<void()> action);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Collect(int multiplier);

    eng::Text* txtCount = nullptr;
    eng::Button* btnClose = nullptr;
    eng::Button* btnDiamond = nullptr;
    eng::Button* btnAD = nullptr;
    std::function<void()> action;

private:
    static inline std::function<void()> pendingAction;
};
