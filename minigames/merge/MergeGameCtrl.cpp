/*
 * Builds the merge scene on first showing, switches it on and off, and passes merge messages on to
 * the factory view and the camera. Show calls Init when needed, Init subscribes the handlers last,
 * and OnDestroy removes them. The handlers stay subscribed while the scene is hidden, so those
 * that would do needless work then test whether it is active. It also plays pooled effects and
 * points the merge guide at a matching pair.
 */
#include "minigames/merge/MergeGameCtrl.h"

#include <map>
#include <vector>

#include "framework/bus/PayloadRead.h"
#include "engine/render3d/Camera.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "framework/window/WindowMgr.h"
#include "minigames/merge/EventRules.h"
#include "minigames/merge/MergeCameraView.h"
#include "minigames/merge/MergeFactoryView.h"
#include "minigames/merge/MergeFloorView.h"
#include "minigames/merge/MergeGameGuideWindow.h"
#include "minigames/merge/MergeGameMgr.h"

// Far from the factory scene, so rays, triggers and bodies of the two never meet.
static constexpr glm::vec3 kScenePosition{0.0f, 0.0f, 400.0f};

void MergeGameCtrl::Init() {
    if (isInit) return;
    isInit = true;
    transform().SetPosition(kScenePosition);
    // The camera comes before the factory because FloorView::Init passes Camera() to its labels,
    // and that is null until cameraView is set.
    if (eng::GameObject* camera = ObjectPool::Instance().Get("MergeGame", "MergeGameCamera", gameObject(), false)) {
        cameraView = camera->GetOrAddComponent<MergeGame::CameraView>();
        cameraView->Init();
    }
    if (eng::GameObject* factory = ObjectPool::Instance().Get("MergeGame/Factory", "Factory_Merge", gameObject())) {
        curFactory = factory->GetOrAddComponent<MergeGame::FactoryView>();
        curFactory->Init(MergeGameMgr::Instance().curFactoryInfo.get());
    }
    InitMsg();
}

eng::Camera* MergeGameCtrl::Camera() const { return cameraView ? cameraView->m_camera : nullptr; }

void MergeGameCtrl::Show(bool show) {
    if (!isInit) {
        // Hiding a scene that was never built does nothing, not even the window swap.
        if (!show) return;
        Init();
    }
    gameObject()->SetActive(show);
    if (show) {
        // Upgrade and progress messages are skipped while the scene is hidden, so the lines are
        // brought up to date here.
        if (curFactory) curFactory->RefreshFloor(true);
        if (cameraView) cameraView->CheckHighest();
    } else {
        if (cameraView) cameraView->Reset();
        if (curFactory) curFactory->HideAll();
    }
    EventRules::SwapMainWindows("MergeGameWindow", show);
}

void MergeGameCtrl::PlayFx(const std::string& name, eng::GameObject* parent, float seconds, glm::vec3 offset) {
    eng::GameObject* fx = ObjectPool::Instance().Get("Particle", name, parent, false);
    if (!fx) return;
    fx->transform().SetLocalPosition(offset);
    // The effect may be destroyed along with its parent before the time is up, so the delayed call
    // holds it weakly and recycles it only if it still exists.
    std::weak_ptr<eng::GameObject> weak = fx->shared_from_this();
    TimeDelayCtrl::Instance().AddDelay(seconds, [weak] {
        if (auto object = weak.lock()) ObjectPool::Instance().Recycle(object.get(), true);
    });
}

void MergeGameCtrl::CheckMerge() {
    if (!curFactory || !cameraView) return;
    std::vector<int> order;
    std::map<int, std::vector<MergeGame::FloorView*>> groups;
    for (auto& [id, view] : curFactory->floorViews) {
        int animal = view->floorInfo->AnimalID();
        // Empty lines, and one whose chicken is being held, have nothing to pair.
        if (animal == 0) continue;
        if (!groups.count(animal)) order.push_back(animal);
        groups[animal].push_back(view);
    }
    for (int animal : order) {
        auto& lines = groups[animal];
        if (lines.size() < 2 || !lines[0]->chickenPoint || !lines[1]->chickenPoint) continue;
        glm::vec2 from = cameraView->WorldToCanvas(lines[0]->chickenPoint->transform().position());
        glm::vec2 to = cameraView->WorldToCanvas(lines[1]->chickenPoint->transform().position());
        MergeGameGuideWindow::OpenWindowDrag({from, 0}, {to, 0});
        return;
    }
}

void MergeGameCtrl::OnReset(const Payload&) {
    if (curFactory) curFactory->Reset();
    if (cameraView) cameraView->CheckHighest();
}

void MergeGameCtrl::OnFactoryRefresh(const Payload&) {
    if (curFactory) curFactory->RefreshUI();
}

// FloorInfo::Unlock also sends MGFloorUpgrade just before this message, so a visible scene gets
// RefreshFloor twice for one opening.
void MergeGameCtrl::OnFloorUnlock(const Payload&) {
    if (cameraView) cameraView->CheckHighest();
    if (curFactory) curFactory->RefreshFloor(false);
}

void MergeGameCtrl::OnFloorUpgrade(const Payload&) {
    // Each RefreshData sends this message, even from the FloorInfo constructor, so a hidden scene
    // ignores it and leaves the work to Show.
    if (curFactory && gameObject()->activeSelf()) curFactory->RefreshFloor(false);
}

void MergeGameCtrl::OnFloorAnimalRefresh(const Payload& payload) {
    if (curFactory) curFactory->RefreshAnimal(PayloadValue<bool>(payload, 0, "MGFloorAnimalRefresh", false));
}

// Reads line, egg index, product ID and progress in that order and drops the message if one can't
// be read. An egg already under way when the scene is shown again gets a new view from its next
// progress message.
void MergeGameCtrl::OnProductProgress(const Payload& payload) {
    if (!curFactory || !gameObject()->activeSelf()) return;
    int floorID = 0, index = 0, productID = 0;
    float progress = 0;
    if (!ReadPayload(payload, 0, floorID, "MGProductProgress") || !ReadPayload(payload, 1, index, "MGProductProgress") ||
        !ReadPayload(payload, 2, productID, "MGProductProgress") ||
        !ReadPayload(payload, 3, progress, "MGProductProgress"))
        return;
    if (MergeGame::FloorView* view = curFactory->GetFloorView(floorID, nullptr, true)) {
        view->ProductProgress(index, productID, progress);
    }
}

void MergeGameCtrl::OnShowGuide(const Payload& payload) {
    if (PayloadValue<GuideType>(payload, 0, "MGShowGuide", GuideType::Null) == GuideType::MergeAnimal) CheckMerge();
}

// One list serves both subscribing and unsubscribing, so a handler added here is registered and
// removed alike.
#define MERGE_SCENE_HANDLERS(X)                    \
    X(MGReset, OnReset)                            \
    X(MGFactoryRefresh, OnFactoryRefresh)          \
    X(MGFloorUnlock, OnFloorUnlock)                \
    X(MGFloorUpgrade, OnFloorUpgrade)              \
    X(MGFloorAnimalRefresh, OnFloorAnimalRefresh)  \
    X(MGProductProgress, OnProductProgress)        \
    X(MGShowGuide, OnShowGuide)

void MergeGameCtrl::InitMsg() {
    // Guards against registering twice, which would leave handlers running more than once per
    // message.
    if (subscribed_) return;
    subscribed_ = true;
#define SUBSCRIBE(type, method) Send::RegisterMsg(SendType::type, BroadcastCallBack::Of<&MergeGameCtrl::method>(this));
    MERGE_SCENE_HANDLERS(SUBSCRIBE)
#undef SUBSCRIBE
}

void MergeGameCtrl::ClearMsg() {
    if (!subscribed_) return;
    subscribed_ = false;
// The callback is built again from the same method and object, so it has to match the one
// registered in InitMsg.
#define UNSUBSCRIBE(type, method) \
    Send::UnregisterMsg(SendType::type, BroadcastCallBack::Of<&MergeGameCtrl::method>(this));
    MERGE_SCENE_HANDLERS(UNSUBSCRIBE)
#undef UNSUBSCRIBE
}

// The registered callbacks point at this object and must not outlive it.
void MergeGameCtrl::OnDestroy() { ClearMsg(); }
