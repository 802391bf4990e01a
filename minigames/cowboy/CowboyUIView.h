#pragma once
#include <glm/glm.hpp>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace Cowboy {
class FloorInfo;
}

// One slot of the cowboy board: its cow, level badge, lock and unlock button.
class CowboyUIView {
public:
    explicit CowboyUIView(eng::GameObject* object);
    void SetData(Cowboy::FloorInfo* slot);
    void ClearData();
    void Refresh();
    // The dragged picture back in the slot.
    void Reset();
    bool InRange(glm::vec2 screen) const;
    void OnUnlockClick();
    void Unbind();

    eng::GameObject* go = nullptr;
    eng::GameObject* bgTr = nullptr;
    glm::vec3 bgDefaultPos{0.0f};
    eng::GameObject* uiObj = nullptr;
    eng::GameObject* bgLvTr = nullptr;
    eng::Text* txtLv = nullptr;
    eng::GameObject* lockTr = nullptr;
    eng::Button* btnUnlock = nullptr;
    eng::GameObject* imgUnlockUnable = nullptr;
    eng::Text* txtCost = nullptr;
    Cowboy::FloorInfo* floorInfo = nullptr;
    int curCowID = 0;
};
