#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/bus/Send.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Animator;
class Button;
class Image;
class Text;
}  // namespace eng

// The bar at the top of the main screen: cash and diamond balances with shop shortcuts,
// the settings button that gives way to a close button over a stack of window names, the
// curtain switch between the factories and the farm, and the drawing of currency flights.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ShowFarm(bool show, bool maskAnim);
    void CloseFarm(bool closeAll, bool maskAnim);
    void CheckClose();
    void CheckWindow(bool show);
    bool IsMaskActive() const;

    eng::Text* txtCurrency = nullptr;
    eng::Text* txtDiamond = nullptr;
    eng::Image* imgCoin = nullptr;
    eng::Image* imgDiamond = nullptr;
    eng::Button* btnAddMoney = nullptr;
    eng::Button* btnAddDiamond = nullptr;
    eng::Button* btnSetting = nullptr;
    eng::Button* btnClose = nullptr;
    bool isFarm = false;
    eng::Animator* animFarmMask = nullptr;
    eng::Image* imgClickMask = nullptr;
    float animMaskTime = 1.5f;
    std::vector<std::string> closeWindowNameList;
    eng::RoutineHandle coDelayShowFarm;

private:
    void RefreshCurrency();
    void ShowCloseBtn(bool show);
    void OnAddMoneyClick();
    void OnAddDiamondClick();
    void OnSettingClick();
    void OnCloseClick();
    eng::Routine DelayShowFarm(bool show);

    void OnCurrencyChange(const Payload& payload);
    void OnShowTopClose(const Payload& payload);
    void OnHideTopClose(const Payload& payload);
    void OnShowFlyCoin(const Payload& payload);
    void OnShowFarm(const Payload& payload);
};
