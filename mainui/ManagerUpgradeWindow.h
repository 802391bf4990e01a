#pragma once
#include <vector>

#include "framework/window/BaseWindowWrapper.h"

class ManagerCardInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// Raises a card's level for diamonds and pieces, or for a rewarded video when only a few
// diamonds are missing.
class ManagerUpgradeWindow : public BaseWindowWrapper<ManagerUpgradeWindow> {
public:
    static constexpr int maxVideoCost = 20;

    static void OpenWindow(ManagerCardInfo* card);

    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();
    bool VideoShown() const;
    bool UpgradeShown() const;
    void OnUpgradeClick();
    void OnADClick();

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
    ManagerCardInfo* cardInfo = nullptr;
};
