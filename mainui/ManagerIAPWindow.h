/*
 * Declares the offer window and the state its methods share. OpenWindow fills the offer and card
 * pointers before opening, and the refresh methods read them and accept null. The control pointers
 * are looked up in InitCtrl and borrowed from the scene, while the order rows are owned by the
 * window.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/bus/Send.h"
#include "framework/window/BaseWindowWrapper.h"
#include "mainui/ManagerIAPChallengeView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

struct IAPData;
class ManagerCardInfo;
class TipManagerInfo;

// Sells the hidden card of the mystery manager offer: two orders reveal it; the card is
// taken by the catalogue product (a video in the shipped mode) or for diamonds.
class ManagerIAPWindow : public BaseWindowWrapper<ManagerIAPWindow> {
public:
    static void OpenWindow(TipManagerInfo* offer);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;
    virtual void Callback(bool isSuccess);
    void Refresh();

    eng::RectTransform* rectBG = nullptr;
    eng::Button* btnClose = nullptr;
    eng::GameObject* challengeTr = nullptr;
    eng::Text* txtChallenge = nullptr;
    // Each row's click listener captures the row's address. Holding rows through unique_ptr keeps
    // that address fixed when the vector grows, which storing them by value would not.
    std::vector<std::unique_ptr<ManagerIAPChallengeView>> challengeViews;
    eng::Text* txtTime = nullptr;
    eng::GameObject* managerTr = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::GameObject* specialTr = nullptr;
    eng::Image* imgRewardIcon = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Button* btnIAP = nullptr;
    eng::Text* txtIAPPrice = nullptr;
    eng::GameObject* useAD = nullptr;
    eng::Button* btnDiamond = nullptr;
    eng::Text* txtDiamondCost = nullptr;
    eng::GameObject* txtOr = nullptr;
    const IAPData* iapData = nullptr;
    // Borrowed pointers: the window does not delete the offer or the card, so both must outlive
    // their use here.
    TipManagerInfo* tipManagerInfo = nullptr;
    ManagerCardInfo* cardInfo = nullptr;
    float curTime = 0;
    // Seconds of accumulated frame time between two redraws of the time text.
    float refreshTime = 1;

private:
    void RefreshChallenges();
    void RefreshTime();
    void OnIAPClick();
    void OnDiamondClick();
    void OnChallengeChange(const Payload&);
};
