#pragma once
#include <string>

#include <glm/glm.hpp>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace MergeGame {
class CameraView;
class FactoryView;
}  // namespace MergeGame

// The merge event's 3D scene: built on first entry from the pool and kept; shows the event
// window in place of the main windows while it is shown and follows the model's messages.
class MergeGameCtrl : public SceneSingleton<MergeGameCtrl> {
public:
    void Show(bool show);
    void Init();
    void PlayFx(const std::string& name, eng::GameObject* parent, float seconds, glm::vec3 offset);
    // The merge hint: the guide hand between the first two lines that hold the same chicken.
    void CheckMerge();
    eng::Camera* Camera() const;

    bool isInit = false;
    MergeGame::CameraView* cameraView = nullptr;
    MergeGame::FactoryView* curFactory = nullptr;

protected:
    void OnDestroy() override;

private:
    void InitMsg();
    void ClearMsg();
    void OnReset(const Payload&);
    void OnFactoryRefresh(const Payload&);
    void OnFloorUnlock(const Payload&);
    void OnFloorUpgrade(const Payload&);
    void OnFloorAnimalRefresh(const Payload& payload);
    void OnProductProgress(const Payload& payload);
    void OnShowGuide(const Payload& payload);

    bool subscribed_ = false;
};
