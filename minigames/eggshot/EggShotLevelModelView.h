#pragma once
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

// A level marker on the map: the pedestal of a level to come, the flag of a beaten one,
// the battle pad on the next level and the boss standing on an unbeaten boss level.
class EggShotLevelModelView : public eng::Component {
public:
    void Init();
    void SetData(int lv);
    void ClearData();
    void OnBattleClick() const;

    eng::GameObject* modelTr = nullptr;
    eng::GameObject* chickenParent = nullptr;
    eng::GameObject* flagTr = nullptr;
    eng::GameObject* battleTr = nullptr;
    eng::GameObject* btnBattle = nullptr;
    eng::GameObject* levelTr = nullptr;
    eng::GameObject* bossTr = nullptr;
    eng::GameObject* fxBoss = nullptr;
    eng::GameObject* bossModelTr = nullptr;
    int level = 0;

private:
    void ReturnBoss();
};
