/*
 * Turns drags, floor moves and bus messages into a camera position along z. They meet in
 * targetPos: Update copies it to the transform, or a tween carries the transform there while
 * Update stands back. Init has to run first, because it finds the camera, takes the rest position,
 * computes the scroll range and subscribes to the bus; OnDestroy unsubscribes. Floor heights are
 * measured from m_defaultPos, while the bottom of the range comes from defaultPos(), which adds
 * the banner shift.
 */
#include "framework/camera/CameraCtrl.h"

#include <algorithm>
#include <cmath>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/Send.h"
#include "framework/camera/RayButtonProxy.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "live/randomegg/RandomEggMgr.h"
#include "live/randomitem/RandomItemMgr.h"
#include "platform/ads/TavoAdMgr.h"
#include "framework/bus/PayloadRead.h"

namespace {
// May be null; Update then skips the pointer handling and still writes the position.
eng::Input* CurrentInput() { return eng::Runtime::Current().Get<eng::Input>(); }
}  // namespace

// A camera already on the object keeps its own placement. Init reads the position after this call,
// so the defaults set here become the rest position when the camera is new.
void CameraCtrl::EnsureParts() {
    m_camera = gameObject()->GetComponent<eng::Camera>();
    if (!m_camera) {
        // A scene without a camera object of its own gets the factory camera's defaults.
        m_camera = gameObject()->AddComponent<eng::Camera>();
        gameObject()->tag = "MainCamera";
        transform().SetPosition({0.4f, 21.0f, -12.4f});
        transform().SetEulerAngles({52.0f, 0.0f, 0.0f});
        m_camera->backgroundColor = eng::Color{0.55f, 0.78f, 0.93f, 1.0f};
    }
    eng::GameObject* lightObject = gameObject()->Find("Directional Light");
    if (!lightObject) {
        lightObject = eng::GameObject::Create("Directional Light", gameObject());
        lightObject->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        lightObject->AddComponent<eng::DirectionalLight>();
    }
    m_light = lightObject->GetComponent<eng::DirectionalLight>();
}

void CameraCtrl::Init() {
    isInit = true;
    EnsureParts();
    float aspect = eng::Canvas::ScreenSize().x / eng::Canvas::ScreenSize().y;
    // Width over height: the narrower the screen, the wider the angle. 3:4 gives 0.75 and 32
    // degrees, 9:16 gives 0.56 and 35, 9:20 gives 0.45 and 40.
    m_camera->fieldOfView = aspect > 0.7f ? 32.0f : aspect > 0.5f ? 35.0f : 40.0f;
    // Taken before defaultPos() and GetHighest(), which both build on it.
    m_defaultPos = transform().position();
    targetPos = defaultPos();
    GetHighest();
    InitMsg();
}

// The shift is added to a copy, so floor heights stay the same with a banner: with a rest z of
// -12.4 the range starts at -13.4 while floor 1 stays at -10.0.
glm::vec3 CameraCtrl::defaultPos() const {
    glm::vec3 pos = m_defaultPos;
    if (TavoAdMgr::Instance().GetBannerHeight() > 0) pos.z += bannerOffsetZ;
    return pos;
}

float CameraCtrl::ZOffset(int index) const {
    return perFloorHeight * static_cast<float>(index) + (index >= 5 ? 2.25f : 0.0f);
}

// Counts floors up to the first one without a level, so a levelled floor behind a gap does not
// extend the range. With three floors and a rest z of -12.4 the top is -5.2. Without factory data
// the old value stays.
void CameraCtrl::GetHighest() {
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(FactoryMgr::Instance().CurFactoryID());
    if (!factory) return;
    int count = 0;
    for (auto& [id, floor] : factory->floorDic) {
        if (floor->Lv() <= 0) break;
        ++count;
    }
    highest = m_defaultPos.z + ZOffset(count);
}

bool CameraCtrl::CanControl() const {
    return m_camera && m_camera->enabled() &&
           static_cast<int>(WindowMgr::Instance().openList.size()) < maxOpenWindows;
}

void CameraCtrl::Update() {
    // While a tween runs the position must not be written here, or the two would fight over the
    // transform.
    if (!isInit || !CanControl() || tweener.active()) return;
    eng::Input* input = CurrentInput();
    if (input) {
        if (input->GetPointerDown()) {
            firstInputPos = input->pointerPosition();
            // Dragging is measured from the values at the press, not from frame to frame, so
            // rounding does not add up.
            lastPos = targetPos;
            clickRayBtn = PressRay(firstInputPos);
        }
        if (input->GetPointer()) {
            inputPos = input->pointerPosition();
            // At least 1, so the division below cannot be by zero.
            float height = std::max(1.0f, m_camera->pixelSize().y);
            // A pointer move over the full screen height shifts z by 15 units, against the sign of
            // the pointer's y: +0.5 of the height gives -7.5.
            float z = lastPos.z + (inputPos.y - firstInputPos.y) / height * -15.0f;
            // std::clamp needs its lower bound not to exceed the upper one; the max keeps that
            // true whatever highest holds.
            targetPos.z = std::clamp(z, defaultPos().z, std::max(defaultPos().z, highest));
        }
        if (input->GetPointerUp() && clickRayBtn) {
            RayButtonProxy* pressed = clickRayBtn;
            // Cleared before the handlers run, so no press is pending while they do. The click
            // counts when the release hits the same proxy, so sliding off a button cancels it, and
            // the stored pointer is called just after the ray has found that object again.
            clickRayBtn = nullptr;
            if (GetRayButton(input->pointerPosition()) == pressed) pressed->OnClick();
        }
    }
    transform().SetPosition(targetPos);
}

RayButtonProxy* CameraCtrl::GetRayButton(glm::vec2 screen) const {
    eng::GameObject* hit = RayHit(screen);
    return hit ? hit->GetComponent<RayButtonProxy>() : nullptr;
}

eng::GameObject* CameraCtrl::RayHit(glm::vec2 screen) const {
    auto* physics = eng::Runtime::Current().Get<eng::Physics>();
    if (!physics || !m_camera) return nullptr;
    // Objects outside the layer "Ray" are ignored, as are hits farther than 50 units.
    auto hit = physics->Raycast(m_camera->ScreenPointToRay(screen), 50.0f, eng::Physics::LayerMask({"Ray"}));
    return hit ? hit->gameObject() : nullptr;
}

// A button wins over the tag. A tagged object is handled at the press and yields null, so the
// release has nothing left to click.
RayButtonProxy* CameraCtrl::PressRay(glm::vec2 screen) const {
    eng::GameObject* hit = RayHit(screen);
    if (!hit) return nullptr;
    if (auto* button = hit->GetComponent<RayButtonProxy>()) return button;
    CollectTagged(hit->tag);
    return nullptr;
}

bool CameraCtrl::CollectTagged(const std::string& tag) {
    if (tag == "Product") {
        RandomEggMgr::Instance().ClearRandomEgg();
        return true;
    }
    if (tag == "RandomItem") {
        RandomItemMgr::Instance().ClearRandomItem();
        return true;
    }
    return false;
}

// Without a camera the point comes back unchanged; without a system canvas the result is the
// screen point with z 0.
glm::vec3 CameraCtrl::WorldToSystemCanvas(const glm::vec3& world) const {
    if (!m_camera) return world;
    glm::vec3 screen = m_camera->WorldToScreenPoint(world);
    UIRootTwoD* root = UIRootTwoD::Instance();
    eng::Canvas* canvas = root && root->systemCanvas ? root->systemCanvas->GetComponent<eng::Canvas>() : nullptr;
    return canvas ? canvas->ScreenToWorld({screen.x, screen.y}) : glm::vec3(screen.x, screen.y, 0);
}

// Floor ids run on across factories, and the last floor of each has remainder 0. With ten floors a
// factory, id 23 gives 3 and id 20 gives 10 rather than 0.
int CameraCtrl::FloorIndex(int floorID) {
    int index = floorID % FactoryMgr::maxFloorCount;
    return index == 0 ? FactoryMgr::maxFloorCount : index;
}

void CameraCtrl::SetCameraToFloor(int floorID, std::function<void()> onArrive) {
    MoveToZ(GetFloorHeight(FloorIndex(floorID)), std::move(onArrive));
}

// Floor 4 at -2.8, less the 7.2 of place 3, gives -10.0. Floor 1 would give -17.2 and is held at
// the bottom of the range, -12.4 without a banner.
void CameraCtrl::FrameNewFloor(int floorID, std::function<void()> onArrive) {
    float z = GetFloorHeight(FloorIndex(floorID)) - ZOffset(newFloorPlace);
    MoveToZ(std::max(z, defaultPos().z), std::move(onArrive));
}

void CameraCtrl::MoveToZ(float z, std::function<void()> onArrive) {
    targetPos.z = z;
    if (tweener.active()) {
        // Completed through a copy because the completion handler assigns the member. The earlier
        // move's onArrive thus runs before the new tween starts.
        eng::Tween running = tweener;  // its completion clears tweener
        running.Complete();
    }
    MoveToTarget(std::move(onArrive));
}

// 0.2 per floor of distance, between 0.2 and 1.0: three floors (7.2) take 0.6, five or more take
// 1.0.
float CameraCtrl::MoveTime(float fromZ, float toZ) const {
    return std::clamp(std::abs(toZ - fromZ) / perFloorHeight * 0.2f, 0.2f, 1.0f);
}

void CameraCtrl::MoveToTarget(std::function<void()> onArrive) {
    float duration = MoveTime(transform().position().z, targetPos.z);
    tweener = eng::Tween::Move(transform(), targetPos, duration).SetLink(this).OnComplete([this, onArrive] {
        // Cleared before onArrive, so the callback sees moving() as false and may start a new move
        // without its tween being wiped afterwards.
        tweener = {};
        if (onArrive) onArrive();
    });
}

// Looks the camera up again, so it also works before Init. A disabled camera makes CanControl()
// false, which stops scrolling and taps as well.
void CameraCtrl::ShowCamera(bool show, bool setLight) {
    m_camera = gameObject()->GetComponent<eng::Camera>();
    if (!m_camera) {
        eng::Log::Error("m_camera is not find");
        return;
    }
    m_camera->SetEnabled(show);
    if (setLight && m_light) m_light->SetEnabled(show);
}

void CameraCtrl::InitMsg() {
    // A second Init must not register the handlers twice.
    if (subscribed_) return;
    subscribed_ = true;
    Send::RegisterMsg(SendType::FactoryChange, BroadcastCallBack::Of<&CameraCtrl::OnFactoryChange>(this));
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&CameraCtrl::OnFloorUnlock>(this));
    Send::RegisterMsg(SendType::CameraToLastLockFloor, BroadcastCallBack::Of<&CameraCtrl::OnCameraToLastLockFloor>(this));
    Send::RegisterMsg(SendType::ShowFarm, BroadcastCallBack::Of<&CameraCtrl::OnShowFarm>(this));
    for (SendType type : {SendType::MGStart, SendType::CBStart, SendType::MiniGameStart}) {
        Send::RegisterMsg(type, BroadcastCallBack::Of<&CameraCtrl::OnSideGame>(this));
    }
    Send::RegisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&CameraCtrl::OnBannerShow>(this));
}

// Mirrors InitMsg entry by entry. A message added there has to be added here too, or the bus would
// keep a handler bound to a destroyed camera.
void CameraCtrl::ClearMsg() {
    if (!subscribed_) return;
    subscribed_ = false;
    Send::UnregisterMsg(SendType::FactoryChange, BroadcastCallBack::Of<&CameraCtrl::OnFactoryChange>(this));
    Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&CameraCtrl::OnFloorUnlock>(this));
    Send::UnregisterMsg(SendType::CameraToLastLockFloor,
                        BroadcastCallBack::Of<&CameraCtrl::OnCameraToLastLockFloor>(this));
    Send::UnregisterMsg(SendType::ShowFarm, BroadcastCallBack::Of<&CameraCtrl::OnShowFarm>(this));
    for (SendType type : {SendType::MGStart, SendType::CBStart, SendType::MiniGameStart}) {
        Send::UnregisterMsg(type, BroadcastCallBack::Of<&CameraCtrl::OnSideGame>(this));
    }
    Send::UnregisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&CameraCtrl::OnBannerShow>(this));
}

void CameraCtrl::OnDestroy() { ClearMsg(); }

void CameraCtrl::OnFactoryChange(const Payload&) {
    if (tweener.active()) tweener.Kill();
    tweener = {};
    targetPos = lastPos = defaultPos();
    // Set directly, because Update may be held back by open windows. lastPos was reset as well, so
    // a drag in progress goes on from the rest position.
    transform().SetPosition(targetPos);
    GetHighest();
}

void CameraCtrl::OnFloorUnlock(const Payload&) { GetHighest(); }

void CameraCtrl::OnCameraToLastLockFloor(const Payload&) {
    targetPos.z = highest;
    MoveToTarget({});
}

void CameraCtrl::OnShowFarm(const Payload& payload) {
    // A missing or mistyped value reads as false, which shows the factory camera.
    bool farmShown = PayloadValue<bool>(payload, 0, __func__);
    ShowCamera(!farmShown, true);
    inFarm = farmShown;
}

void CameraCtrl::OnSideGame(const Payload& payload) {
    // The farm has already hidden this camera; a side game ending meanwhile must not switch it
    // back on.
    if (inFarm) return;
    ShowCamera(!PayloadValue<bool>(payload, 0, __func__), true);
}

void CameraCtrl::OnBannerShow(const Payload&) {
    // The bottom of the range already carries the banner shift; the target moves with it
    // once when the banner comes and back when it goes.
    bool shifted = defaultPos().z != m_defaultPos.z;
    // A repeated message with the banner unchanged stops here, so a target shifted from -12.4 to
    // -13.4 does not go on to -14.4.
    if (shifted == bannerApplied_) return;
    targetPos.z += shifted ? bannerOffsetZ : -bannerOffsetZ;
    bannerApplied_ = shifted;
}
