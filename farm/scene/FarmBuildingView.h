#pragma once

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class CEOInfo;

// One farm-building model with its buy button: hidden until the building is hired, then
// dropped in; the button shows the hire or level-up price.
class FarmBuildingView {
public:
    FarmBuildingView(eng::GameObject* model, eng::GameObject* buttonPanel);

    void SetData(CEOInfo* info);
    void Refresh();
    void OnUpgradeClick();
    void SuccessUpgrade();

    eng::GameObject* go;
    eng::GameObject* ui;
    CEOInfo* ceoInfo = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::Text* txtCost = nullptr;
    eng::GameObject* imgBuild = nullptr;
    eng::GameObject* imgUpgrade = nullptr;
    eng::GameObject* iconDiamond = nullptr;
    bool inUnlock = false;
};
