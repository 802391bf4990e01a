#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"
#include "framework/util/PointData.h"
#include "minigames/parkour/ParkourGameState.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace ParkourGame {

class LevelProxy;
class PlayerProxy;

// The crowd runner: controller and model. Builds its scene on first entry, runs the run's
// states each frame, pays the run by the levels in the row and keeps the ten-minute cool-down.
class ParkourGameCtrl : public SceneSingleton<ParkourGameCtrl> {
public:
    static constexpr const char* PG_LAST_TIME = "PG_LAST_TIME";
    static constexpr int LimitMinute = 10;
    static constexpr float maxRewardTime = 300;
    static constexpr float maxRewardMul = 0.1f;
    static constexpr int maxPlayerCount = 8;
    static constexpr float maxSpawnEggTime = 0.2f;
    static constexpr float eggFlyTime = 1.5f;
    static constexpr float maxCompleteShowTime = 3;
    // Far from the factory and the other side scenes, so their triggers never meet.
    static constexpr float kSceneX = 400.0f;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void CheckUnlock();
    bool CanShowEnter() const { return canShowBtn && m_lastTime <= 0; }
    void StartGame(bool start);
    void ResetCamera();
    void Complete(int lv);
    void GameOver();
    void Retry();
    double GetTotalReward() const;
    void Reset();
    void CheckCurTimeSpan(float minutes);
    int GetSkin(int lv) const;
    int maxAnimalLv() const { return static_cast<int>(inUseSkinList.size()); }
    static float FieldOfView(float aspect);

    int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(int64_t value);

    eng::GameObject* itemGo = nullptr;
    eng::Camera* m_camera = nullptr;
    PointData defaultCameraPoint;
    PointData completeCameraPoint{{7.02f, 10.84f, -6.2f}, {45, -45, 0}};
    PlayerProxy* m_player = nullptr;
    LevelProxy* m_level = nullptr;
    bool isInit = false;
    int64_t m_lastTime = 0;
    float curTime = 0;
    float checkTime = 1;
    ParkourGameState state = ParkourGameState::Idle;
    std::vector<int> inUseSkinList{2, 3, 4, 18, 11, 10};
    double curPerLvReward = 0;
    double MaxReward = 0;
    bool canShowBtn = false;
    eng::RoutineHandle coDelayComplete;
    std::chrono::seconds timeSpan{0};

protected:
    void Update() override;
    void OnDestroy() override { ClearMsg(); }

private:
    void Build();
    void StepCoolDown();
    void StepRun();
    eng::Routine CompleteRoutine();
    void OnFloorUnlock(const Payload&) { CheckUnlock(); }
    bool subscribed_ = false;
};

}  // namespace ParkourGame

using ParkourGame::ParkourGameCtrl;
