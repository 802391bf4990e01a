#pragma once
#include "framework/bus/Send.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class WorldInfo;

// The portal toward a locked world: its price, buy, then enter. No close button: the
// factory scene closes it when the player steps away from the portal.
class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
public:
    static void OpenWindow(int worldID);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshPoint();
    void OnUnlockClick();
    void OnEnterClick();

    eng::Text* txtDesc = nullptr;
    eng::Button* btnEnter = nullptr;
    eng::GameObject* imgUnActive = nullptr;
    eng::Button* btnUnlock = nullptr;
    eng::GameObject* imgUnlockUnactive = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Image* imgIcon = nullptr;  // the world's badge
    WorldInfo* nextWorldInfo = nullptr;

private:
    void OnRefresh(const Payload&) { RefreshPoint(); }
};
