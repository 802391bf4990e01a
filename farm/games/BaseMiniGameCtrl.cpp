/*
 * Holds the steps common to the farm's mini-games: Init finds the goal, camera and effect, Ready
 * swaps the farm for the game and resets the count, and GameOver leads through the reward window
 * to EndGame. EndGame brings the farm back and completes the task.
 */
#include "farm/games/BaseMiniGameCtrl.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmView.h"
#include "farm/windows/FarmMiniGameWindow.h"
#include "farm/windows/FarmRewardWindow.h"
#include "framework/bus/Send.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "framework/window/WindowMgr.h"

void BaseMiniGameCtrl::Init(AnimalType type) {
    animalType = type;
    targetCount = FarmMgr::GetMiniGameTarget(type);
    eng::GameObject* cam = gameObject()->Find("Camera");
    m_camera = cam ? cam->GetComponent<eng::Camera>() : nullptr;
    eng::GameObject* fx = gameObject()->Find("fx_Confetti");
    psComplete = fx ? fx->GetComponent<eng::ParticleBurst>() : nullptr;
}

void BaseMiniGameCtrl::PreStart() {
    isStarted = false;
    SetCurCount(0);
}

void BaseMiniGameCtrl::SetCurCount(int value) {
    // Stored before the message goes out, so a listener that reads the count gets the new value.
    m_curCount = value;
    Send::SendMsg(SendType::FarmMiniGameCountChange);
}

void BaseMiniGameCtrl::Ready(FarmView* view) {
    // Must be set before ShowGame, which hides the farm through it.
    farmView = view;
    ShowGame(true);
    PreStart();
}

void BaseMiniGameCtrl::ShowGame(bool show) {
    if (farmView) farmView->Show(!show);
    gameObject()->SetActive(show);
}

void BaseMiniGameCtrl::GameOver() {
    eng::Log::Info("farm game " + EnumName(animalType) + " reached its goal");
    isStarted = false;
    if (psComplete) psComplete->Play();
    // The reward window waits for rewardDelay, and EndGame is handed to it as a callback rather
    // than called here.
    TimeDelayCtrl::Instance().AddDelay(rewardDelay, [this] { FarmRewardWindow::OpenWindow([this] { EndGame(); }); });
}

void BaseMiniGameCtrl::EndGame() {
    ShowGame(false);
    // Completing the task clears the farm's hasTask flag, which lets its timer count towards the
    // next one.
    if (farmView && farmView->farmInfo) farmView->farmInfo->RefreshTask(true);
    Recycle();
    WindowMgr& windows = WindowMgr::Instance();
    windows.CloseWindow("FarmMiniGameWindow");
    windows.OpenWindow("TopDataWindow");
    windows.OpenWindow("FarmWindow");
}

eng::GameObject* BaseMiniGameCtrl::RayFromPointer() const {
    auto* physics = eng::Runtime::Current().Get<eng::Physics>();
    auto* input = eng::Runtime::Current().Get<eng::Input>();
    if (!physics || !input || !m_camera) return nullptr;
    glm::vec2 screen = input->pointerPosition();
    // Two points under the pointer, at depths 0 and 10, give the ray its direction for a
    // perspective or an orthographic camera.
    glm::vec3 from = m_camera->ScreenToWorldPoint({screen, 0.0f});
    glm::vec3 to = m_camera->ScreenToWorldPoint({screen, 10.0f});
    glm::vec3 dir = to - from;
    // Points that coincide give no direction, and normalizing a zero vector would divide by zero.
    if (glm::dot(dir, dir) <= 0) return nullptr;
    auto hit = physics->Raycast({from, glm::normalize(dir)}, rayLength);
    return hit ? hit->gameObject() : nullptr;
}
