/*
 * Declares the scene component that runs one duel between a player stage and an enemy stage. It
 * keeps a fire point and a fire velocity for each side, and a state that says whose round it is.
 * FarmEggShotGameWindow works with it from outside: it reads HP from both stage views and calls
 * PlayerFire when its countdown runs out. The waits in a fight are routines, and their handles are
 * kept as members beside the state.
 */
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng
class EggShotFightChickenPointView;
class EggShotFightStageView;
class RefEggShotLevel;
class TrajectoryProxy;

enum class EggShotFightState { PlayerRound = 0, EnemyRound = 1 };

// The duel of one level: the two stages, the turns, the player's aiming and the enemy's,
// the volleys with the camera following them, the routing of hits and the fight's end.
class EggShotFightView : public eng::Component {
public:
    static constexpr float fireFlyTime = 1.5f;
    static constexpr float enemyReadyTime = 0.5f;

    void Init();
    void StartFight(bool start, RefEggShotLevel* row);
    void PlayerFire();
    void EggHit(eng::GameObject* hit, int eggLv);
    void EggHitRange(glm::vec3 point, float radius, int eggLv);
    EggShotFightStageView* GetCurTargetStage() const;
    void Update() override;

    // The player's velocity for a drag toward the enemy anchor.
    glm::vec3 GetForce(glm::vec2 drag) const;
    bool Busy() const;

    // The object pointers are raw and start null, and the class declares no destructor that would
    // free them.
    eng::Camera* m_camera = nullptr;
    glm::vec3 defaultCameraPos{0};
    float cameraOffsetZ = 0;
    eng::Tween tweenerCamera;
    std::vector<eng::GameObject*> envList;
    eng::GameObject* playerPoint = nullptr;
    eng::GameObject* playerFirePoint = nullptr;
    eng::GameObject* enemyPoint = nullptr;
    eng::GameObject* enemyFirePoint = nullptr;
    // A reader must allow for a null stage: the game window tests each one before it takes
    // GetCurHP and maxHP.
    EggShotFightStageView* playerStageView = nullptr;
    EggShotFightStageView* enemyStageView = nullptr;
    TrajectoryProxy* targetLine = nullptr;
    TrajectoryProxy* curLine = nullptr;
    EggShotFightState state = EggShotFightState::PlayerRound;
    RefEggShotLevel* refLevel = nullptr;
    eng::RoutineHandle coDelayStart, coDelayFire, coDelayEnemy, coDelayGameOver;
    // The {0} matters on the glm vectors here, because glm's default constructor normally leaves
    // the components unset.
    glm::vec2 firstInputPos{0};
    glm::vec3 fireForce{0};
    glm::vec3 targetForce{0};
    bool isHold = false;
    EggShotFightChickenPointView* targetEnemy = nullptr;
    glm::vec3 enemyFireForce{0};
    eng::Tween tweenerEnemyReady;

private:
    float Gravity() const;
    EggShotFightStageView* MakeStage(const char* prefix, eng::GameObject* parent) const;
    void MoveCameraZ(float z, float time, bool easeInSine);
    void ShowLine(TrajectoryProxy* line, glm::vec3 force) const;
    void RefreshTargetEnemy();
    void RefreshFirePoint(EggShotFightStageView* stage, eng::GameObject* firePoint) const;
    void ChangeState(EggShotFightState next);
    void SetTimer(bool show) const;
    eng::Routine DelayStart();
    eng::Routine DelayFire();
    eng::Routine DelayEnemy();
    eng::Routine DelayGameOver(bool success);
};
