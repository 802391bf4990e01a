/*
 * Builds the cowboy scene from pooled objects the first time it is shown and switches it on and
 * off afterwards. A throw goes from UseNoose to the factory view, whose callback ends in a
 * CBUseNoose message with the caught animal's ID. Reset and noose-change messages travel the other
 * way, from the bus to the view, between InitMsg and ClearMsg.
 */
#include "minigames/cowboy/CowboyCtrl.h"

#include "engine/render3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/window/WindowMgr.h"
#include "minigames/cowboy/CowboyFactoryView.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/merge/EventRules.h"

// Far from the factory and the merge scene, so rays, triggers and bodies never meet.
static constexpr glm::vec3 kScenePosition{0.0f, 0.0f, 800.0f};

void CowboyCtrl::Init() {
    if (isInit) return;
    isInit = true;
    transform().SetPosition(kScenePosition);
    cameraTr = ObjectPool::Instance().Get("Cowboy", "CowboyCamera", gameObject(), false);
    if (eng::GameObject* camera = cameraTr ? cameraTr->Find("Main Camera") : nullptr) {
        m_camera = camera->GetComponent<eng::Camera>();
    }
    if (eng::GameObject* factory = ObjectPool::Instance().Get("Cowboy/Factory", "Factory_Cowboy", gameObject())) {
        curFactory = factory->GetOrAddComponent<Cowboy::FactoryView>();
        curFactory->Init(CowboyMgr::Instance().curFactoryInfo.get());
    }
    if (m_camera) {
        glm::vec2 size = eng::Canvas::ScreenSize();
        // Wider screens get the narrower view: 1536 by 2048 is 0.75 and gives 32, 1080 by 1920 is
        // about 0.56 and gives 35. The height test avoids a division by zero.
        m_camera->fieldOfView = size.y > 0 && size.x / size.y > 0.7f ? 32.0f : 35.0f;
    }
    InitMsg();
}

void CowboyCtrl::Show(bool show) {
    // Hiding a scene that was never built must not build it.
    if (!isInit) {
        if (!show) return;
        Init();
    }
    gameObject()->SetActive(show);
    if (show) {
        if (curFactory) curFactory->RefreshCow();
    } else {
        if (curFactory) curFactory->HideAll();
        // HideAll kills a throw in progress, so its callback will not arrive to clear the flag.
        inUseNoose = false;
    }
    EventRules::SwapMainWindows("CowboyWindow", show);
}

void CowboyCtrl::UseNoose() {
    if (!curFactory) return;
    // Set before the call, since the view may run the callback immediately when its rope objects
    // are absent.
    inUseNoose = true;
    curFactory->UseNoose([this](int id) { UseNooseSuccess(id); });
}

// animalID is 0 for a miss and for a golden cow.
void CowboyCtrl::UseNooseSuccess(int animalID) {
    inUseNoose = false;
    Send::SendMsg(SendType::CBUseNoose, {animalID});
}

void CowboyCtrl::OnReset(const Payload&) {
    if (curFactory) curFactory->Reset();
}

void CowboyCtrl::OnNooseChange(const Payload&) {
    if (curFactory) curFactory->RefreshNoose();
}

void CowboyCtrl::InitMsg() {
    if (subscribed_) return;
    subscribed_ = true;
    Send::RegisterMsg(SendType::CBReset, BroadcastCallBack::Of<&CowboyCtrl::OnReset>(this));
    Send::RegisterMsg(SendType::CBNooseChange, BroadcastCallBack::Of<&CowboyCtrl::OnNooseChange>(this));
}

void CowboyCtrl::ClearMsg() {
    if (!subscribed_) return;
    // Clearing the flag lets a later InitMsg subscribe again.
    subscribed_ = false;
    Send::UnregisterMsg(SendType::CBReset, BroadcastCallBack::Of<&CowboyCtrl::OnReset>(this));
    Send::UnregisterMsg(SendType::CBNooseChange, BroadcastCallBack::Of<&CowboyCtrl::OnNooseChange>(this));
}

void CowboyCtrl::OnDestroy() { ClearMsg(); }
