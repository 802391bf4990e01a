#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/window/BaseWindowWrapper.h"

class ManagerCardInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// Reveals a card just obtained: rarity frame, portrait, name and skills, popping in.
class ManagerInfoWindow : public BaseWindowWrapper<ManagerInfoWindow> {
public:
    static void OpenWindow(ManagerCardInfo* card, bool showUpgrade, bool showAD);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::GameObject* bg = nullptr;
    eng::Button* btnClose = nullptr;
    eng::Image* imgIconBG = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtName = nullptr;
    std::vector<eng::Text*> txtSkillList;
    ManagerCardInfo* cardInfo = nullptr;
    bool showUpgrade = false;
    bool showAD = false;
    eng::Tween popIn;
};

// Draws a card's frame, portrait, name and skill lines into a window's controls.
struct ManagerCardFace {
    static void Draw(const ManagerCardInfo& card, eng::Image* frame, eng::Image* icon, eng::Text* name,
                     const std::vector<eng::Text*>& skills);
    static std::vector<eng::Text*> TextsUnder(eng::GameObject* parent);
};
