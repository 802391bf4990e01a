#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class GameObject;
class Text;
}  // namespace eng

// A level marker on the map: the pedestal of a level to come, the flag of a beaten one,
// the battle pad on the next level and the boss standing on an unbeaten boss level, with
// signs on screen under it: its level, the next level's battle button and the boss badge.
class EggShotLevelModelView : public eng::Component {
public:
    // Finds the marker's parts once; its signs follow it on the map camera.
    void Init(eng::Camera* camera);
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
    // The signs over the marker: its level, the next level's battle button, the boss badge.
    eng::GameObject* levelUI = nullptr;
    eng::GameObject* battleUI = nullptr;
    eng::GameObject* bossUI = nullptr;
    eng::Text* txtLv = nullptr;
    eng::Text* txtBattleLv = nullptr;
    int level = 0;

private:
    void BuildSigns(eng::Camera* camera);
    void ReturnBoss();
};
