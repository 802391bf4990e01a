#pragma once
#include <functional>
#include <string>

#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// Sells a golden product for coins: its name by the factory's animal, its picture and the
// coins it brings, fixed when it opens. Only selling pays; every close frees the tip.
class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
public:
    // The entry point of the golden-product tip: its reward, its picture, and what frees the
    // tip once the window closes (required: without it nothing opens).
    static void OpenWindow(double reward, int factoryID, const std::string& icon, std::function<void()> releaseTip);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnSellClick();

    eng::Button* btnSell = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Image* imgIcon = nullptr;
    int factoryID = 0;
    double reward = 0;
    std::string icon;
    std::function<void()> releaseTip;
};
