/*
 * Sells a booster picked by the caller: OpenWindow() takes the type and the callback to run once
 * it has been paid for or the video watched. The two ways of paying share Granted(), and
 * OnDiamondChange() keeps the buy button's look in step with the balance.
 */
#pragma once
#include <functional>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"
#include "match3/core/M3Types.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// The purchase of three boosters for 20 diamonds or a video; open, the level is paused.
class Match3GameItemWindow : public BaseWindowWrapper<Match3GameItemWindow> {
public:
    static constexpr int diamondCost = 20;
    using Action = std::function<void(SSBoostType)>;

    static void OpenWindow(SSBoostType type, Action action);
    static bool CanBuy();
    // Returns nullptr for a type without a text, so callers must test the result.
    static const char* DescriptionKey(SSBoostType type);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;

    void OnGetClick();
    void OnAdClick();
    void OnCloseClick();

    SSBoostType curBoostType = SSBoostType::None;
    // Receives curBoostType when the booster is granted; each OpenWindow() replaces it.
    Action action;
    eng::Button* btnClose = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtNum = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Button* btnGet = nullptr;
    eng::GameObject* imgUnactive = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Button* btnAD = nullptr;

private:
    void Refresh();
    void OnDiamondChange(const Payload&) { Refresh(); }
    void Granted();
};
