#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render3d/Camera.h"
#include "engine/render3d/DirectionalLight.h"
#include "engine/tween/Tween.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"

class RayButtonProxy;

// The factory scene's camera: scrolls along z between the ground floor and the highest
// unlocked floor by drag, moves to a floor by tween, and turns taps on scene objects into
// clicks through a ray on the layer "Ray".
class CameraCtrl : public SceneSingleton<CameraCtrl> {
public:
    static constexpr int maxOpenWindows = 3;

    void Init();
    void SetCameraToFloor(int floorID, std::function<void()> onArrive = {});
    // The view after a floor is bought: the new floor where the resting view shows floor
    // newFloorPlace, the floors under it down to the bottom bar (never below the range).
    void FrameNewFloor(int floorID, std::function<void()> onArrive = {});
    // Within two floors of the top of the scroll range.
    bool ClosestLast() const { return highest - targetPos.z <= 2 * perFloorHeight; }
    void ShowCamera(bool show, bool setLight);
    float GetFloorHeight(int index) const { return m_defaultPos.z + ZOffset(index); }

    // The bottom of the range, lowered while a banner shows.
    glm::vec3 defaultPos() const;
    void SetDefaultPos(const glm::vec3& pos) { m_defaultPos = pos; }
    float MoveTime(float fromZ, float toZ) const;
    bool CanControl() const;
    bool moving() const { return tweener.active(); }
    // A scene point as seen by this camera, as a point of the system canvas.
    glm::vec3 WorldToSystemCanvas(const glm::vec3& world) const;

    eng::Camera* m_camera = nullptr;
    eng::DirectionalLight* m_light = nullptr;
    glm::vec2 firstInputPos{0.0f};
    glm::vec2 inputPos{0.0f};
    float bannerOffsetZ = -1;
    glm::vec3 m_defaultPos{0.0f};
    glm::vec3 lastPos{0.0f};
    glm::vec3 targetPos{0.0f};
    float perFloorHeight = 2.4f;
    // The floor whose place in the resting view a bought floor takes: the top one clear of the buttons.
    int newFloorPlace = 3;
    float highest = 0;
    bool isInit = false;
    RayButtonProxy* clickRayBtn = nullptr;
    eng::Tween tweener;
    bool inFarm = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Floor index (1..10) to its height above the ground floor.
    float ZOffset(int index) const;
    void GetHighest();
    void MoveToTarget(std::function<void()> onArrive);
    void MoveToZ(float z, std::function<void()> onArrive);
    static int FloorIndex(int floorID);
    RayButtonProxy* GetRayButton(glm::vec2 screen) const;
    // A press on the rainbow egg or the special item collects it at once.
    static bool CollectTagged(const std::string& tag);
    RayButtonProxy* PressRay(glm::vec2 screen) const;
    eng::GameObject* RayHit(glm::vec2 screen) const;
    void EnsureParts();
    void InitMsg();
    void ClearMsg();

    void OnFactoryChange(const Payload&);
    void OnFloorUnlock(const Payload&);
    void OnCameraToLastLockFloor(const Payload&);
    void OnShowFarm(const Payload& payload);
    void OnSideGame(const Payload& payload);
    void OnBannerShow(const Payload&);

    bool subscribed_ = false;
    bool bannerApplied_ = false;
};
