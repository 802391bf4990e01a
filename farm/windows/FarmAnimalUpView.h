#pragma once

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class FarmAnimalUpgradeInfo;

// One row of the pen upgrade window: one purchase track of the pen.
class FarmAnimalUpView {
public:
    explicit FarmAnimalUpView(eng::GameObject* row);

    void SetData(FarmAnimalUpgradeInfo* info, bool shown);
    void OnUpgradeClick();

    eng::GameObject* root;
    eng::Image* icon = nullptr;
    eng::GameObject* over = nullptr;
    eng::Text* txtLv = nullptr;
    eng::Text* txtName = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::Text* txtCount = nullptr;
    eng::GameObject* unactive = nullptr;
    FarmAnimalUpgradeInfo* upgradeInfo = nullptr;
};
