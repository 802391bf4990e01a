#pragma once
#include "engine/scene/Component.h"

class ManagerCardInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// One row of the manager card list.
class ManagerCardView : public eng::Component {
public:
    void Init();
    void SetData(ManagerCardInfo* _info);
    void Refresh();
    // A card not owned of rarity Epic or Legendary hides its face and name.
    static bool Hidden(const ManagerCardInfo& card);

    eng::GameObject* bgTr = nullptr;
    eng::Image* imgFrame = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtLv = nullptr;
    eng::Text* txtName = nullptr;
    eng::Text* txtSkill = nullptr;
    eng::GameObject* txtMax = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::GameObject* imgBtnUnactive = nullptr;
    eng::Text* txtCost = nullptr;
    eng::GameObject* fillTr = nullptr;
    eng::Image* imgFill = nullptr;
    eng::Text* txtFill = nullptr;
    eng::GameObject* lockTr = nullptr;
    ManagerCardInfo* info = nullptr;
    bool inited = false;
};
