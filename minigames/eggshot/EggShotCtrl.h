/*
 * Declares the singleton that holds the state shared by the map and the fight. A starting fight
 * reads the player's top level and team from here, and an egg that hits something finds the fight
 * through fightView. The map views are owned by mapViewList, while scene objects and other views
 * are held as raw pointers.
 */
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/core/SceneSingleton.h"
#include "minigames/eggshot/EggShotMapView.h"

namespace eng {
class Animator;
class Camera;
class GameObject;
}  // namespace eng
class EggShotFightView;
class RefEggShotLevel;

// Egg shot's scene: the scrolling map of the ladder with its walking chicken, and the
// fight scene swapped in for a level.
class EggShotCtrl : public SceneSingleton<EggShotCtrl> {
public:
    void Show(bool start);
    void StartFight(bool start, RefEggShotLevel* row);
    void RefreshMap(bool isInit);
    void ResetMapView();
    void CheckShow();
    void RefreshChickenPos(bool isInit);
    void PlayInter();
    void Update() override;

    eng::GameObject* mapGo = nullptr;
    std::vector<std::unique_ptr<EggShotMapView>> mapViewList;
    eng::Camera* m_camera = nullptr;
    glm::vec3 defaultCameraPos{0};
    float minZ = 0, maxZ = 0;
    EggShotMapView* curMapView = nullptr;
    EggShotMapLevelView* curLevelView = nullptr;
    eng::GameObject* mapChiceknGO = nullptr;
    eng::Animator* animChicken = nullptr;
    eng::Tween mapChickenTweener;
    eng::Tween mapChickenTurn;
    // The fight derives the player's power and hit points from this when it starts, so it must be
    // current by then.
    int playerMaxLv = 0;
    std::vector<int> playerTeam;
    // An egg deals no damage while this is null.
    EggShotFightView* fightView = nullptr;
    glm::vec2 firstInputPos{0};
    glm::vec3 lastPos{0}, targetPos{0};
    bool pressed = false;
    eng::RoutineHandle coDelayAD;

private:
    void BuildMap();
    void ScrollAndTap();
    eng::Routine DelayInter();
};
