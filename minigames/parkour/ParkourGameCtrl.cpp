/*
 * Drives the mini-game from its unlock to its payout. StartGame builds the scene on demand, swaps
 * the windows and fixes the reward rates; Update then counts the cool-down in every battle state
 * but steps the run only in the parkour one. The state goes from Idle to Battle on a press, and
 * Complete leads either straight to the lose page or through CompleteRoutine to the reward.
 * GameOver stamps the time that blocks the next entry, and Reset clears it.
 */
#include "minigames/parkour/ParkourGameCtrl.h"

#include <algorithm>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"
#include "framework/util/TimeMgr.h"
#include "framework/window/WindowMgr.h"
#include "minigames/parkour/LevelProxy.h"
#include "minigames/parkour/ParkourGameCompleteWindow.h"
#include "minigames/parkour/PlayerProxy.h"
#include "platform/PlatformManager.h"

namespace ParkourGame {

// The saved time is loaded before CheckUnlock sends ShowPGEnter, because CanShowEnter depends on
// it as well as on canShowBtn. A negative saved value counts as no cool-down.
void ParkourGameCtrl::Init() {
    m_lastTime = LocalSave::GetLong(PG_LAST_TIME, 0);
    if (m_lastTime < 0) m_lastTime = 0;
    isInit = true;
    CheckUnlock();
    InitMsg();
}

void ParkourGameCtrl::InitMsg() {
    if (subscribed_) return;
    subscribed_ = true;
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&ParkourGameCtrl::OnFloorUnlock>(this));
}

void ParkourGameCtrl::ClearMsg() {
    if (!subscribed_) return;
    subscribed_ = false;
    Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&ParkourGameCtrl::OnFloorUnlock>(this));
}

void ParkourGameCtrl::SetLastTime(int64_t value) {
    m_lastTime = value;
    LocalSave::SetLong(PG_LAST_TIME, value);
}

// canShowBtn latches: once set, later FloorUnlock messages return at once. Factory 1 must have a
// step above 0 or at least 5 unlocks.
void ParkourGameCtrl::CheckUnlock() {
    if (canShowBtn) return;
    FactoryInfo* first = FactoryMgr::Instance().GetInfo(1);
    if (!first || (first->m_factoryStep <= 0 && first->unlockCount < 5)) return;
    canShowBtn = true;
    Send::SendMsg(SendType::ShowPGEnter);
}

// The aspect is width over height, so narrower screens get a wider angle: 1080x1920 is 0.5625 and
// gives 60, 1080x2400 is 0.45 and gives 65.
float ParkourGameCtrl::FieldOfView(float aspect) { return aspect > 0.7f ? 55.0f : aspect > 0.5f ? 60.0f : 65.0f; }

void ParkourGameCtrl::Build() {
    // The controller moves before the scene is attached under it, since PlayerProxy::Init records
    // its world position as the row's start point.
    transform().SetPosition({kSceneX, 0, 0});
    itemGo = ObjectPool::Instance().Get("ParkourGame", "ParkourGame", gameObject());
    if (!itemGo) {
        eng::Log::Error("ParkourGame: the scene template is missing");
        return;
    }
    if (eng::GameObject* camera = itemGo->Find("Camera")) {
        m_camera = camera->GetComponent<eng::Camera>();
        defaultCameraPoint = PointData(*camera, true);
        glm::vec2 screen = eng::Canvas::ScreenSize();
        if (m_camera) m_camera->fieldOfView = FieldOfView(screen.x / std::max(1.0f, screen.y));
    }
    if (eng::GameObject* player = itemGo->Find("Player")) {
        m_player = player->GetOrAddComponent<PlayerProxy>();
        m_player->Init();
    }
    if (eng::GameObject* levels = itemGo->Find("Levels")) {
        m_level = levels->GetOrAddComponent<LevelProxy>();
        m_level->Init();
    }
}

// Entering and leaving mirror each other. The state is not touched on leaving; Update ignores it
// outside the parkour battle state, and the next entry sets it to Idle.
void ParkourGameCtrl::StartGame(bool start) {
    WindowMgr& windows = WindowMgr::Instance();
    if (start) {
        if (!itemGo) Build();
        BattleMgr::Instance().ChangeBattleState(BattleState::ParkourGame);
        Send::SendMsg(SendType::MiniGameStart, {true});
        ResetCamera();
        // The rates are fixed at entry and Retry keeps them. An income of 24 a second gives a
        // MaxReward of about 24 * 300 * 0.1 = 720, and 720 / 8 / 6 / (3 / 0.2) makes
        // curPerLvReward about 1.
        MaxReward = FactoryMgr::Instance().secondIncome * maxRewardTime * maxRewardMul;
        curPerLvReward = MaxReward / maxPlayerCount / maxAnimalLv() / (maxCompleteShowTime / maxSpawnEggTime);
        state = ParkourGameState::Idle;
        windows.OpenWindow("ParkourGameWindow");
        windows.CloseWindow("MainWindow");
        windows.CloseWindow("TopDataWindow");
        PlatformManager::Instance().pause();
        if (m_player) m_player->StartGame(true);
        if (m_level) m_level->StartGame(true);
        if (itemGo) itemGo->SetActive(true);
        return;
    }
    // Leaving during the finish show must stop the pending routine, or it would open the result
    // window over the main screen.
    if (coDelayComplete) StopRoutine(coDelayComplete);
    coDelayComplete.reset();
    BattleMgr::Instance().ChangeBattleState(BattleState::Game);
    Send::SendMsg(SendType::MiniGameStart, {false});
    windows.CloseWindow("ParkourGameWindow");
    windows.OpenWindow("MainWindow");
    windows.OpenWindow("TopDataWindow");
    PlatformManager::Instance().resume();
    if (m_player) m_player->StartGame(false);
    if (m_level) m_level->StartGame(false);
    if (itemGo) itemGo->SetActive(false);
}

void ParkourGameCtrl::ResetCamera() {
    if (!m_camera) return;
    eng::Transform& t = m_camera->gameObject()->transform();
    // A finish tween still running would overwrite the restored pose, so it is killed first.
    eng::Tween::KillTarget(t);
    t.SetLocalPosition(defaultCameraPoint.pos);
    t.SetLocalEulerAngles(defaultCameraPoint.euler);
}

void ParkourGameCtrl::Update() {
    StepCoolDown();
    if (BattleMgr::Instance().state != BattleState::ParkourGame) return;
    StepRun();
}

// A last time of 0 means no cool-down. Frame time is summed so that the clock is compared once per
// checkTime, not each frame.
void ParkourGameCtrl::StepCoolDown() {
    if (m_lastTime <= 0) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < checkTime) return;
    curTime = 0;
    CheckCurTimeSpan(LimitMinute);
    if (timeSpan.count() <= 0) Reset();
}

void ParkourGameCtrl::StepRun() {
    switch (state) {
        case ParkourGameState::Idle: {
            eng::Input* input = eng::Runtime::Current().Get<eng::Input>();
            if (input && input->GetPointerDown()) {
                state = ParkourGameState::Battle;
                if (m_player) m_player->inRun = true;
            }
            break;
        }
        case ParkourGameState::Battle:
            if (m_player) m_player->OnUpdate();
            // The state is read again so that the level does not advance if the player's step has
            // just ended the run.
            if (m_level && state == ParkourGameState::Battle) m_level->OnUpdate();
            break;
        case ParkourGameState::CompleteShow:
            if (m_player) m_player->OnCompleteUpdate();
            break;
        case ParkourGameState::GameOver:
            break;
    }
}

// Only Battle may end a run, so a second contact after the first ending is ignored. Level 0 means
// no chicken is left.
void ParkourGameCtrl::Complete(int lv) {
    if (state != ParkourGameState::Battle) return;
    if (lv <= 0) {
        state = ParkourGameState::GameOver;
        ParkourGameCompleteWindow::OpenWindow(0);
        return;
    }
    state = ParkourGameState::CompleteShow;
    coDelayComplete = StartRoutine(CompleteRoutine(), "CompleteShow");
}

// Plays the finish in fixed steps: 1.25 seconds for the player's own show, 3 in which the chickens
// are updated, then 1.5 more with the state at GameOver, where StepRun does nothing. The result
// window opens last.
eng::Routine ParkourGameCtrl::CompleteRoutine() {
    if (m_level) m_level->CompleteShow();
    if (m_camera) {
        eng::Transform& t = m_camera->gameObject()->transform();
        eng::Tween::LocalMove(t, completeCameraPoint.pos, 0.5f);
        // SetTarget ties the rotation tween to the transform, which lets ResetCamera kill it.
        eng::Tween::To<eng::Vec3>([&t] { return t.localEulerAngles(); }, [&t](const eng::Vec3& e) { t.SetLocalEulerAngles(e); },
                                  completeCameraPoint.euler, 0.5f)
            .SetTarget(&t);
    }
    if (m_player) co_await m_player->StartRoutine(m_player->CompleteShow(), "CompleteShow");
    if (m_level) m_level->Complete();
    co_await eng::WaitSeconds{maxCompleteShowTime};
    state = ParkourGameState::GameOver;
    co_await eng::WaitSeconds{eggFlyTime};
    // The handle is dropped before the window opens, so a later StartGame(false) finds no routine
    // to stop.
    coDelayComplete.reset();
    ParkourGameCompleteWindow::OpenWindow(GetTotalReward());
}

void ParkourGameCtrl::GameOver() {
    SetLastTime(TimeMgr::Instance().GetTimeStamp());
    Send::SendMsg(SendType::ShowPGEnter);
}

// The scene, battle state and reward rates stay as they are. Player and level are each stopped
// before they start, which empties the old row before a new one is filled.
void ParkourGameCtrl::Retry() {
    ResetCamera();
    state = ParkourGameState::Idle;
    if (m_player) {
        m_player->StartGame(false);
        m_player->StartGame(true);
    }
    if (m_level) {
        m_level->StartGame(false);
        m_level->StartGame(true);
    }
    Send::SendMsg(SendType::PGRetry);
}

// Each chicken left in the row pays its level: at a rate of 1, levels {3, 2} give 5. MaxReward
// caps the sum.
double ParkourGameCtrl::GetTotalReward() const {
    double total = 0;
    if (m_player) {
        for (int lv : m_player->animalLvList) total += curPerLvReward * lv;
    }
    return std::min(total, MaxReward);
}

void ParkourGameCtrl::Reset() {
    SetLastTime(0);
    Send::SendMsg(SendType::ShowPGEnter);
}

// The span is the seconds left: a last time of 1000 with 10 minutes ends at 1600, so at 1540 it is
// 60, and at 1600 it is 0 and StepCoolDown resets.
void ParkourGameCtrl::CheckCurTimeSpan(float minutes) {
    int64_t now = TimeMgr::Instance().GetTimeStamp();
    timeSpan = std::chrono::seconds(m_lastTime + static_cast<int64_t>(minutes * 60) - now);
}

// Levels start at 1 and the list at 0, so level 4 gives 18. A level outside the list gives 0.
int ParkourGameCtrl::GetSkin(int lv) const {
    if (lv < 1 || lv > maxAnimalLv()) return 0;
    return inUseSkinList[lv - 1];
}

}  // namespace ParkourGame
