#pragma once

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class FarmAIInfo;

// One row of the worker list: hire or level up one farm worker.
class FarmAIUpgradeView {
public:
    FarmAIUpgradeView(eng::GameObject* row, FarmAIInfo* info);

    void Refresh();
    void OnUpgradeClick();

    eng::GameObject* root;
    eng::Text* txtName = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtLv = nullptr;
    eng::Image* icon = nullptr;
    eng::GameObject* unactive = nullptr;
    eng::GameObject* over = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Text* txtUpgrade = nullptr;
    eng::GameObject* iconDiamond = nullptr;
    FarmAIInfo* aiInfo;
};
