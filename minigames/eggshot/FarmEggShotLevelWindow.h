#pragma once
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class RefEggShotLevel;

// The preview of the next level: both sides' power, the reward, and the fight for
// diamonds or a rewarded video.
class FarmEggShotLevelWindow : public BaseWindowWrapper<FarmEggShotLevelWindow> {
public:
    // Opens the preview of level lv when its row exists.
    static void OpenWindow(int lv);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    int curLv = 0;
    RefEggShotLevel* refLevel = nullptr;
    eng::Text* txtLevel = nullptr;
    eng::Text* txtPlayerPower = nullptr;
    eng::Text* txtEnemyPower = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Button* btnBattle = nullptr;
    eng::GameObject* imgBattleUnactive = nullptr;
    eng::Text* txtBattleCost = nullptr;
    eng::Button* btnBattleAD = nullptr;
    eng::Button* btnClose = nullptr;

private:
    void OnBattleClick();
    void StartBattle();
};
