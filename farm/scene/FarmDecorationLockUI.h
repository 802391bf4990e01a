#pragma once

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class FarmDecorationView;

// A decoration's buy button, lent by the farm view to the decoration that can be bought:
// diamonds, or a rewarded video for a price above 1 that cannot be paid.
class FarmDecorationLockUI {
public:
    // The 3D marker object and the overlay panel holding the buttons.
    FarmDecorationLockUI(eng::GameObject* marker, eng::GameObject* panel);

    void SetView(FarmDecorationView* view);
    void Refresh();
    void OnUpgradeClick();
    void OnADClick();
    void SuccessAD();

    eng::GameObject* tr;
    eng::GameObject* lockModel = nullptr;
    eng::Button* btnUpgrade = nullptr;
    eng::Button* btnAD = nullptr;
    eng::Text* txtCost = nullptr;
    eng::GameObject* guideFinger = nullptr;
    eng::GameObject* iconDiamond = nullptr;
    FarmDecorationView* decorationView = nullptr;
};
