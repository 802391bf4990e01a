#pragma once
#include <vector>

#include "framework/window/BaseWindowWrapper.h"

class ManagerCardInfo;
class TipManagerInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// Raises a card's level for diamonds and pieces, or for a rewarded video when only a few
// diamonds are missing; opened from an advanced manager offer it sells that offer's card.
class ManagerUpgradeWindow : public BaseWindowWrapper<ManagerUpgradeWindow> {
public:
    static constexpr int maxVideoCost = 20;

    static void OpenWindow(ManagerCardInfo* card);
    // Opens nothing when the offer's card does not exist.
    static void OpenWindow(TipManagerInfo* offer);

    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();
    bool VideoShown() const;
    bool UpgradeShown() const;
    void OnUpgradeClick();
    void OnADClick();
    void OnBuyClick();

    eng::Button* btnClose = nullptr;
    eng::Image* imgIconBg = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtLv = nullptr;
    eng::Text* txtName = nullptr;
    eng::GameObject* txtMax = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::GameObject* imgBtnUnactive = nullptr;
    eng::Text* txtCost = nullptr;
    eng::GameObject* fillTr = nullptr;
    eng::Image* imgFill = nullptr;
    eng::Text* txtFill = nullptr;
    std::vector<eng::Text*> txtSkillList;
    eng::GameObject* ADTr = nullptr;
    eng::Button* btnUpgradeLock = nullptr;
    eng::Text* txtUpgradeLock = nullptr;
    eng::Button* btnUpgradeAD = nullptr;
    eng::Button* btnBuy = nullptr;
    eng::GameObject* imgBtnBuyLock = nullptr;
    eng::Text* txtBuyCost = nullptr;
    eng::GameObject* rewardTr = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Image* imgRewardIcon = nullptr;
    ManagerCardInfo* cardInfo = nullptr;
    TipManagerInfo* tipManagerInfo = nullptr;

private:
    void RefreshOffer();
};
